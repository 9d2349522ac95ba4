// The fit check reuses the packed bytes of sections unchanged since the last
// check or save: never stale bytes after an edit, and safe on a worker thread
// while the window's thread saves through the same file object.
#include "FduHarness.h"
#include "fdu/CFdu.h"
#include "fdu/SaveContext.h"
#include "fdu/SaveDriver.h"
#include "fdu/SaveSizeEstimate.h"
#include "fdu/SectionPackCache.h"

#include "datamodule/TDM_7xx.h"

#include <functional>
#include <thread>

#include <gtest/gtest.h>

using fdutest::FduHarness;

namespace {

QByteArray imageOf(FduHarness& h, fdu::SectionPackCache& cache, fdu::CacheUse use)
{
    fdu::SaveContext context(h.db, h.file.state());
    fdu::ByteBuffer image;
    fdu::buildImage(context, image, cache, use);
    return image.bytes();
}

void renameFirstChannel(FduHarness& h, const char* name)
{
    h.db.ServiceTable.first();
    h.db.ServiceTable.edit();
    h.db.service.name.setAsString(name);
    h.db.ServiceTable.post();
}

} // namespace

TEST(FitCheckReuse, ReusedSectionsGiveTheImageAFreshPackingGives)
{
    const struct {
        const char* what;
        std::function<void(FduHarness&)> edit;
    } edits[] = {
        {"nothing changed", [](FduHarness&) {}},
        {"a channel renamed", [](FduHarness& h) { renameFirstChannel(h, "Renamed channel"); }},
        {"renamed to a name of the same length", [](FduHarness& h) { renameFirstChannel(h, "ABCDEFGHIJ"); }},
        {"renamed again to another name of that length", [](FduHarness& h) { renameFirstChannel(h, "KLMNOPQRST"); }},
        {"a satellite deleted",
         [](FduHarness& h) {
             h.db.SatelliteTable.last();
             h.db.SatelliteTable.deleteRecord();
         }},
        {"the version text changed", [](FduHarness& h) { h.file.Version = "Edited"; }},
    };
    FduHarness h;
    ASSERT_TRUE(h.openPath(QStringLiteral(CE_DEMO_FDU)).ok());
    ASSERT_FALSE(h.save().isEmpty()) << "the save fills the cache";
    // One edit after another on the same file object: each check follows the last.
    for (const auto& e : edits) {
        e.edit(h);
        fdu::SectionPackCache empty;
        const QByteArray fresh = imageOf(h, empty, fdu::CacheUse::Refill);
        EXPECT_EQ(imageOf(h, h.file.packCache(), fdu::CacheUse::Reuse), fresh) << e.what;
        EXPECT_EQ(fdu::estimateSaveFitOf(h.file, h.db).imageBytes, fresh.size()) << e.what;
    }
}

TEST(FitCheckReuse, CacheGivesBytesBackOnlyForTheSameData)
{
    fdu::SectionPackCache cache;
    const QByteArray plain("channel list data"), packed("packed form");
    EXPECT_FALSE(cache.find(0, plain)) << "empty cache";
    cache.store(3, plain, packed);
    EXPECT_EQ(cache.find(3, plain), packed);
    QByteArray oneByteOff = plain;
    oneByteOff[5] = 'X';
    EXPECT_FALSE(cache.find(3, oneByteOff));
    EXPECT_FALSE(cache.find(3, plain + "x")) << "longer data";
    EXPECT_FALSE(cache.find(2, plain)) << "another section";
    cache.store(3, oneByteOff, "other");
    EXPECT_FALSE(cache.find(3, plain)) << "replaced by the newer data";
}

// A check on a copy of the tables on a worker thread while the same file object
// saves on this thread: each check sees its own tables, each save writes its own.
TEST(FitCheckReuse, CheckOnAWorkerThreadWhileTheFileSaves)
{
    FduHarness window;
    ASSERT_TRUE(window.openPath(QStringLiteral(CE_DEMO_FDU)).ok());
    FduHarness snapshot; // the worker's copy of the tables, with an edit of its own
    ASSERT_TRUE(snapshot.openPath(QStringLiteral(CE_DEMO_FDU)).ok());
    renameFirstChannel(snapshot, "Only in the copy of the tables");
    const fdu::FileState state = window.file.state();
    fdu::SectionPackCache empty;
    const qsizetype expected = imageOf(snapshot, empty, fdu::CacheUse::Refill).size();
    const QByteArray saved = window.save(QStringLiteral("first.fdu"));
    ASSERT_FALSE(saved.isEmpty());

    std::vector<qint64> checked;
    std::thread worker([&] {
        for (int i = 0; i < 20; ++i)
            checked.push_back(fdu::estimateSaveFit(state, window.file.packCache(), snapshot.db).imageBytes);
    });
    for (int i = 0; i < 10; ++i)
        EXPECT_EQ(window.save(QStringLiteral("again.fdu")), saved) << i;
    worker.join();
    for (const qint64 bytes : checked)
        EXPECT_EQ(bytes, expected);
}

// The fit check and the save reuse the packed bytes of sections unchanged since
// the last check or save: never stale or wrong bytes, and safe on a worker thread
// while the window's thread saves through the same file object.
#include "FduHarness.h"
#include "PackedSections.h"
#include "fdu/CFdu.h"
#include "fdu/SaveContext.h"
#include "fdu/SaveDriver.h"
#include "fdu/SaveSizeEstimate.h"
#include "fdu/SectionPackCache.h"
#include "fdu/SectionPacker.h"

#include "datamodule/TDM_7xx.h"

#include <functional>
#include <thread>

#include <gtest/gtest.h>

using fdutest::FduHarness;

namespace {

QByteArray imageOf(FduHarness& h, fdu::SectionPackCache& cache)
{
    fdu::SaveContext context(h.db, h.file.state());
    fdu::ByteBuffer image;
    fdu::buildImage(context, image, cache);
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
        const QByteArray fresh = imageOf(h, empty);
        EXPECT_EQ(imageOf(h, h.file.packCache()), fresh) << e.what;
        EXPECT_EQ(fdu::estimateSaveFitOf(h.file, h.db).imageBytes, fresh.size()) << e.what;
    }
}

// A stream the cache holds for a section's data goes into an image only when it
// inflates back to that data: a wrong stream in the cache costs time, never the file.
TEST(FitCheckReuse, AStreamFromTheCacheThatDoesNotGiveItsDataBackIsPackedAgain)
{
    FduHarness h;
    ASSERT_TRUE(h.openPath(QStringLiteral(CE_DEMO_FDU)).ok());
    fdu::SectionPackCache empty;
    const QByteArray fresh = imageOf(h, empty);
    const std::vector<bench::PackedSection> sections = bench::packedSections(fresh);
    ASSERT_EQ(sections.size(), 12u) << "the cache's slots are the saved sections in their order";
    using Stream = std::function<QByteArray(const bench::PackedSection&)>;
    const struct {
        const char* what;
        Stream stream;
    } wrongStreams[] = {
        {"the stream of other data",
         [](const bench::PackedSection& s) { return fdu::SectionPacker::packZlib9(s.plain + "x"); }},
        {"the stream cut short", [](const bench::PackedSection& s) { return s.packed.left(s.packed.size() / 2); }},
        {"a byte of the stream changed",
         [](const bench::PackedSection& s) {
             QByteArray changed = s.packed;
             changed[changed.size() / 2] = char(changed[changed.size() / 2] ^ 0x10);
             return changed;
         }},
        {"no stream at all", [](const bench::PackedSection&) { return QByteArray("not a zlib stream"); }},
    };
    for (const auto& wrong : wrongStreams) {
        fdu::SectionPackCache cache;
        for (size_t k = 0; k < sections.size(); ++k)
            cache.store(k, sections[k].plain, wrong.stream(sections[k]));
        EXPECT_EQ(imageOf(h, cache), fresh) << wrong.what;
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
    const qsizetype expected = imageOf(snapshot, empty).size();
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

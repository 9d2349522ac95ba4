// What `fdutool dump` writes, `fdutool build` takes back, and the file it then
// writes is the file `save-as` writes from the same input: byte for byte, or both
// refuse. Over generated lists and thousands of damaged copies (fixed seed), so
// whatever a load can leave in the tables goes through the JSON form.
#include "MidSizeFixture.h"

#include "FduBuilder.h"
#include "FduRecords.h"
#include "LargeList.h"

#include "cli/JsonBuild.h"
#include "cli/JsonDump.h"
#include "datamodule/TDM_7xx.h"
#include "fdu/DatabaseFile.h"
#include "fdu/FduFormat.h"

#include <gtest/gtest.h>

#include <optional>
#include <random>

using namespace fdutest;
namespace id = fdu::format::Id;

namespace {

constexpr uint32_t Seed = 20261217;
constexpr int SingleFlips = 600;
constexpr int ScatteredChanges = 200;

struct Written {
    bool saved = false;
    QByteArray bytes;
    QString text; // why nothing was written
};

// `save-as IN OUT`, and `dump IN | build - OUT`, in the test program; nothing
// when the input does not load.
struct BothWays {
    Written saveAs;
    Written dumpBuild;
};

std::optional<BothWays> bothWays(const QByteArray& image)
{
    dm::TDM_7xx db;
    fdu::CFdu file(db);
    if (!fdu::openFileImage(file, db, image).ok())
        return std::nullopt;
    const QByteArray json = cli::JsonDump::dump(file, db);
    BothWays out;
    const fdu::FileResult saved = fdu::saveFileImage(file, db, out.saveAs.bytes);
    out.saveAs.saved = saved.ok();
    out.saveAs.text = saved.text;

    dm::TDM_7xx builtDb;
    fdu::CFdu built(builtDb);
    if (!cli::JsonBuild::build(json, built, builtDb, out.dumpBuild.text))
        return out;
    const fdu::FileResult rebuilt = fdu::saveFileImage(built, builtDb, out.dumpBuild.bytes);
    out.dumpBuild.saved = rebuilt.ok();
    out.dumpBuild.text = rebuilt.text;
    return out;
}

// Empty when the two ways agree; otherwise what differs.
QString disagreement(const BothWays& w)
{
    if (w.saveAs.saved != w.dumpBuild.saved)
        return QStringLiteral("save-as %1, dump | build %2")
            .arg(w.saveAs.saved ? QStringLiteral("writes") : QStringLiteral("refuses: ") + w.saveAs.text,
                 w.dumpBuild.saved ? QStringLiteral("writes") : QStringLiteral("refuses: ") + w.dumpBuild.text);
    if (w.saveAs.bytes != w.dumpBuild.bytes)
        return QStringLiteral("the two files differ");
    return {};
}

// Lists a load can give that the mid-size file does not: timers whose channel is
// missing, a transponder section of the second kind, an unused entry, a file that
// no longer holds its own list.
QList<QByteArray> generatedFiles()
{
    QList<QByteArray> tv;
    for (uint16_t i = 1; i <= 3; ++i)
        tv << serviceRecord({.svcId = i, .favIdx = uint32_t(i & 1)});
    return {
        FduBuilder()
            .plain(id::Version, QByteArray("V1", 3))
            .plain(id::Satellites, recordData(2, {satelliteRecord("Astra", 192), satelliteRecord("Hotbird", 130)}))
            .plain(id::Transponders, recordData(3, {transponderRecord(11494, 22000, 0), transponderRecord(0, 0, 0),
                                                    transponderRecord(12000, 27500, 1)}))
            .plain(id::TvServices, recordData(3, tv))
            .plain(id::Timers, recordData(3, {timerRecord({.serviceNumber = 1}), timerRecord({.serviceNumber = 9}),
                                              timerRecord({.startHour = 23, .endHour = 1, .serviceNumber = 0})}))
            .fileSize(65536)
            .build(),
        FduBuilder()
            .plain(id::Version, QByteArray("V1", 3))
            .unusedEntry()
            .packed(id::Transponders2, recordData(2, {transponderRecord(11494, 22000, 0), transponderRecord(0, 0, 0)}))
            .checked(id::TvServices, recordData(1, {serviceRecord({.svcId = 7, .favIdx = 3})}))
            .plain(0xFD0F0000, QByteArray(8, 'x'))
            .fileSize(8192)
            .build(),
    };
}

void expectAgreement(const QByteArray& image, const std::string& what, int* loaded = nullptr)
{
    const std::optional<BothWays> w = bothWays(image);
    if (!w)
        return;
    if (loaded)
        ++*loaded;
    EXPECT_EQ(disagreement(*w), QString()) << what;
}

} // namespace

TEST(DumpBuild, GivesTheBytesSaveAsGivesForGeneratedLists)
{
    QList<QByteArray> files = generatedFiles();
    files << robustness::midSizeFile() << bench::largeListImage(8000);
    for (qsizetype i = 0; i < files.size(); ++i) {
        const std::optional<BothWays> w = bothWays(files[i]);
        ASSERT_TRUE(w.has_value()) << "file " << i << " loads";
        EXPECT_TRUE(w->saveAs.saved) << "file " << i << ": " << w->saveAs.text.toStdString();
        EXPECT_EQ(disagreement(*w), QString()) << "file " << i;
    }
}

TEST(DumpBuild, GivesTheBytesSaveAsGivesForDamagedCopies)
{
    QList<QByteArray> files = generatedFiles();
    files << robustness::midSizeFile();
    std::mt19937 random(Seed);
    std::uniform_int_distribution<int> value(1, 255);
    std::uniform_int_distribution<int> changes(2, 8);
    int loaded = 0;
    for (int i = 0; i < SingleFlips + ScatteredChanges; ++i) {
        QByteArray damaged = files[i % files.size()];
        std::uniform_int_distribution<qsizetype> anywhere(0, damaged.size() - 1);
        const int count = i < SingleFlips ? 1 : changes(random);
        QString what = QStringLiteral("copy of file %1, xor").arg(i % files.size());
        for (int k = 0; k < count; ++k) {
            const qsizetype at = anywhere(random);
            const int x = value(random);
            damaged[at] = char(damaged[at] ^ x);
            what += QStringLiteral(" %1:%2").arg(at).arg(x);
        }
        expectAgreement(damaged, what.toStdString(), &loaded);
    }
    EXPECT_GT(loaded, SingleFlips / 2) << "too few damaged copies load to show anything";
}

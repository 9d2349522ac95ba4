// A damaged directory refuses the file as a whole: it never loads as an empty
// or a shorter list. A damaged entry or section header costs that section
// only: it is left out and named, and the rest of the list saves exactly as
// the same file without that section does.
#include "FduBuilder.h"
#include "FduHarness.h"
#include "FdutoolRun.h"
#include "LargeList.h"
#include "fdu/ByteView.h"
#include "fdu/DatabaseFile.h"
#include "fdu/FduFormat.h"
#include "fdu/SkippedSections.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <functional>
#include <map>

using namespace fdutest;
using namespace fdu::format;

namespace {

constexpr qsizetype DirectoryData = FirstSectionOffset + SectionHeaderSize;
// The entries of a list the editor saved, in its fixed order.
constexpr int TimersEntry = 9;
constexpr int FavGroupsEntry = 10;
constexpr int SavedEntries = 12;
constexpr int RefusedWhole = -1;

qsizetype entryAt(int k)
{
    return DirectoryData + DirEntries + DirEntrySize * k;
}

uint32_t u32At(const QByteArray& image, qsizetype at)
{
    return fdu::ByteView(image).u32(uint64_t(at));
}

void putAt(QByteArray& image, qsizetype at, uint32_t value, int width)
{
    for (int b = 0; b < width; ++b)
        image[at + b] = char(value >> (8 * b));
}

qsizetype sectionAt(const QByteArray& image, int k)
{
    return DirectoryData + u32At(image, entryAt(k) + EntryOffset);
}

void flip(QByteArray& image, qsizetype at, uint8_t mask)
{
    image[at] = char(uint8_t(image[at]) ^ mask);
}

// The list without the sections of entries `ks`: those entries unused.
QByteArray withoutEntries(QByteArray image, const QList<int>& ks)
{
    for (const int k : ks)
        image.replace(entryAt(k), DirEntrySize, QByteArray(DirEntrySize, char(EntryFill)));
    return image;
}

struct Opened {
    fdu::FileResult result;
    QList<int> leftOut; // entries whose section the load left out
    bool leftOutNamed = false;
    QByteArray saved;
};

// Opens the image as the editor does and, when it loads, saves it again. One
// database for a whole sweep, as the window keeps one for all its files.
Opened openAndSave(const QByteArray& image)
{
    static dm::TDM_7xx db;
    static fdu::CFdu file(db);
    Opened o;
    o.result = fdu::openFileImage(file, db, image);
    if (!o.result.ok())
        return o;
    int k = 0;
    for (const fdu::SectionReport& s : file.LoadReport) {
        if (s.Depth != 1)
            continue;
        if (!s.Status.startsWith(QLatin1String("loaded")))
            o.leftOut.append(k);
        ++k;
    }
    const fdu::SkippedSections skipped = fdu::skippedSections(file);
    o.leftOutNamed = skipped.skipped.size() == o.leftOut.size()
                     && fdu::skippedSectionsWarning(skipped).isEmpty() == o.leftOut.isEmpty();
    fdu::saveFileImage(file, db, o.saved);
    return o;
}

struct Damage {
    const char* what;
    std::function<void(QByteArray&)> apply;
    int leftOut; // the entry whose section is left out, or RefusedWhole
};

const std::vector<Damage>& damages()
{
    static const std::vector<Damage> all = {
        {"a flipped byte in the directory's Crc", [](QByteArray& i) { flip(i, FirstSectionOffset + HeaderCrc, 0x01); },
         RefusedWhole},
        {"directory Count 0", [](QByteArray& i) { putAt(i, DirectoryData + DirCount, 0, 2); }, RefusedWhole},
        {"directory Count 12 lowered to 8", [](QByteArray& i) { putAt(i, DirectoryData + DirCount, 8, 2); },
         RefusedWhole},
        {"directory Packed 2", [](QByteArray& i) { putAt(i, FirstSectionOffset + HeaderPacked, 2, 1); }, RefusedWhole},
        {"entry 10's Offset on the timer section",
         [](QByteArray& i) {
             putAt(i, entryAt(FavGroupsEntry) + EntryOffset, u32At(i, entryAt(TimersEntry) + EntryOffset), 4);
         },
         FavGroupsEntry},
        {"a flipped byte in the timer header's Length",
         [](QByteArray& i) { flip(i, sectionAt(i, TimersEntry) + HeaderLength + 3, 0x01); }, TimersEntry},
    };
    return all;
}

// Every damage on `clean`: refused whole, or its section left out and named
// and the rest saved as the list without that section saves.
void expectDamageRules(const QByteArray& clean)
{
    for (const Damage& d : damages()) {
        SCOPED_TRACE(d.what);
        QByteArray image = clean;
        d.apply(image);
        const Opened o = openAndSave(image);
        if (d.leftOut == RefusedWhole) {
            EXPECT_EQ(o.result.code, fdu::ResultInvalidFormat);
            continue;
        }
        ASSERT_TRUE(o.result.ok()) << o.result.text.toStdString();
        EXPECT_EQ(o.leftOut, QList<int>{d.leftOut});
        EXPECT_TRUE(o.leftOutNamed);
        EXPECT_EQ(o.saved, openAndSave(withoutEntries(clean, {d.leftOut})).saved);
    }
}

QByteArray demoImage()
{
    return readFile(QStringLiteral(CE_DEMO_FDU));
}

} // namespace

TEST(DamagedDirectory, TheDemoListIsRefusedWholeOrLosesOnlyTheDamagedSection)
{
    const QByteArray clean = demoImage();
    ASSERT_EQ(u32At(clean, DirectoryData + DirCount) & 0xFFFF, uint32_t(SavedEntries));
    expectDamageRules(clean);
}

TEST(DamagedDirectory, TheLargestListFollowsTheSameRules)
{
    expectDamageRules(bench::largeListImage(8000));
}

// fdutool on the same files: a refused file fails every command, and `info`
// still shows its length and the sections it read; a section left out is
// named by `check`.
TEST(DamagedDirectory, FdutoolRefusesTheFileOrNamesTheSection)
{
    QTemporaryDir dir;
    const QByteArray clean = demoImage();
    for (const Damage& d : damages()) {
        SCOPED_TRACE(d.what);
        QByteArray image = clean;
        d.apply(image);
        const QString path = writeFile(dir.path(), QStringLiteral("damaged.fdu"), image);
        const ToolRun check = fdutool({QStringLiteral("check"), path});
        EXPECT_EQ(check.exitCode, 1);
        const ToolRun info = fdutool({QStringLiteral("info"), path});
        EXPECT_TRUE(info.out.contains(QStringLiteral("Length: %1 bytes\n").arg(image.size())))
            << info.out.toStdString();
        EXPECT_TRUE(info.out.contains(QStringLiteral("Sections:\n  0xFD010000  at 1024"))) << info.out.toStdString();
        if (d.leftOut == RefusedWhole) {
            EXPECT_EQ(info.exitCode, 1);
            EXPECT_TRUE(check.err.contains(QStringLiteral("Invalid FDU format"))) << check.err.toStdString();
            const ToolRun saveAs = fdutool({QStringLiteral("save-as"), path, dir.filePath(QStringLiteral("out.fdu"))});
            EXPECT_EQ(saveAs.exitCode, 1);
            EXPECT_FALSE(QFile::exists(dir.filePath(QStringLiteral("out.fdu"))));
        } else {
            EXPECT_EQ(info.exitCode, 0);
            const QString name = d.leftOut == TimersEntry ? QStringLiteral("timers")
                                                          : QStringLiteral("favourite groups");
            EXPECT_TRUE(check.out.startsWith(QStringLiteral("Section \"%1\"").arg(name))) << check.out.toStdString();
        }
    }
}

// Every byte of the directory's header, its Count and entries, and of each
// section header of the demo list, changed three ways (once in the unused entries): the file is refused
// whole, or the damaged sections are left out and named and everything else
// saves exactly as the list without them.
TEST(DamagedDirectory, EveryDamagedHeaderByteRefusesTheFileOrCostsOnlyItsSection)
{
    const QByteArray clean = demoImage();
    QList<qsizetype> places;
    for (qsizetype at = FirstSectionOffset; at < DirectoryData + DirSections; ++at)
        places.append(at);
    for (int k = 0; k < SavedEntries; ++k)
        for (uint32_t b = 0; b < SectionHeaderSize; ++b)
            places.append(sectionAt(clean, k) + b);

    std::map<QList<int>, QByteArray> savedWithout;
    int refused = 0, costSections = 0;
    const qsizetype pastCount = entryAt(SavedEntries);
    const qsizetype tableEnd = DirectoryData + DirSections;
    for (const qsizetype at : places) {
        // Any change makes an entry past Count other than unused: one will do there.
        const bool unusedEntry = at >= pastCount && at < tableEnd;
        for (const uint8_t mask : {uint8_t(0xFF), uint8_t(0x01), uint8_t(0x04)}) {
            if (unusedEntry && mask != 0xFF)
                continue;
            QByteArray image = clean;
            flip(image, at, mask);
            const Opened o = openAndSave(image);
            if (!o.result.ok()) {
                ASSERT_EQ(o.result.code, fdu::ResultInvalidFormat) << "byte " << at << " ^ " << int(mask);
                ++refused;
                continue;
            }
            ASSERT_TRUE(o.leftOutNamed) << "byte " << at << " ^ " << int(mask);
            auto expected = savedWithout.find(o.leftOut);
            if (expected == savedWithout.end())
                expected = savedWithout.emplace(o.leftOut, openAndSave(withoutEntries(clean, o.leftOut)).saved).first;
            ASSERT_EQ(o.saved, expected->second) << "byte " << at << " ^ " << int(mask);
            costSections += o.leftOut.isEmpty() ? 0 : 1;
        }
    }
    // Both outcomes occur: the sweep reaches the directory and the sections.
    EXPECT_GT(refused, 0);
    EXPECT_GT(costSections, 0);
}

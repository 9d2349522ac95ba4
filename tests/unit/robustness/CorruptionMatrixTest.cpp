// A mid-size channel file cut at every length and damaged by thousands of
// byte changes (fixed seed): every input is loaded or refused with a message,
// a loaded list saves and loads again, and a change inside a section that
// carries a CRC is caught by that CRC.
#include "EditorPassage.h"
#include "MidSizeFixture.h"

#include "fdu/FduFormat.h"

#include <gtest/gtest.h>

#include <random>
#include <set>

using namespace robustness;
using namespace fdu::format;

namespace {

constexpr uint32_t Seed = 20240607;
constexpr int UniformFlips = 1000;
constexpr int StructureFlips = 400;
constexpr int MultiByteChanges = 600;

class CorruptionMatrix : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        image_ = new QByteArray(midSizeFile());
        checked_ = new QList<ByteRange>(crcCheckedData(*image_));
    }
    static void TearDownTestSuite()
    {
        delete image_;
        delete checked_;
    }

    static const QByteArray& image() { return *image_; }
    static const QList<ByteRange>& checked() { return *checked_; }

    static const ByteRange* checkedRangeOf(uint64_t offset)
    {
        for (const ByteRange& r : checked())
            if (r.holds(offset))
                return &r;
        return nullptr;
    }

    // The bytes that give the file its shape: the directory header and count,
    // the used directory entries and every section header.
    static std::vector<uint64_t> structureBytes()
    {
        std::vector<uint64_t> out;
        const uint64_t dir = FirstSectionOffset + SectionHeaderSize;
        for (uint64_t i = FirstSectionOffset; i < dir + DirEntries; ++i)
            out.push_back(i);
        const fdu::ByteView v(image());
        for (uint32_t k = 0; k < v.u16(dir + DirCount); ++k) {
            const uint64_t entry = dir + DirEntries + uint64_t(DirEntrySize) * k;
            for (uint64_t i = entry; i < entry + EntrySize + 4; ++i)
                out.push_back(i);
            const uint64_t header = dir + v.u32(entry + EntryOffset);
            for (uint64_t i = header; i < header + SectionHeaderSize; ++i)
                out.push_back(i);
        }
        return out;
    }

private:
    static QByteArray* image_;
    static QList<ByteRange>* checked_;
};

QByteArray* CorruptionMatrix::image_ = nullptr;
QList<ByteRange>* CorruptionMatrix::checked_ = nullptr;

QString describe(const char* what, uint64_t offset, int value)
{
    return QStringLiteral("%1 at %2 (xor 0x%3)")
        .arg(QLatin1String(what))
        .arg(offset)
        .arg(value, 2, 16, QLatin1Char('0'));
}

} // namespace

TEST_F(CorruptionMatrix, TheUndamagedFileLoadsWithEverySection)
{
    ASSERT_EQ(checked().size(), 6) << "sections stored with a CRC";
    const Passage p = passEditor(image(), Through::Disk);
    ASSERT_TRUE(p.load.ok()) << p.load.text.toStdString();
    EXPECT_TRUE(p.fault.isEmpty()) << p.fault.toStdString();
    for (const fdu::SectionReport& s : p.report)
        EXPECT_EQ(s.Status, QStringLiteral("loaded")) << std::hex << s.Id;
}

TEST_F(CorruptionMatrix, EveryTruncationIsRefusedWithAMessage)
{
    for (qsizetype length = 0; length < image().size(); ++length) {
        const Passage p = passEditor(image().left(length));
        ASSERT_TRUE(p.fault.isEmpty()) << "cut to " << length << ": " << p.fault.toStdString();
        // The directory reaches to the last byte: a shorter file cannot be whole.
        ASSERT_FALSE(p.load.ok()) << "cut to " << length << " bytes loads";
    }
}

TEST_F(CorruptionMatrix, SingleByteChangesLoadOrAreRefusedAndCrcCatchesThem)
{
    std::mt19937 random(Seed);
    std::uniform_int_distribution<int> value(1, 255);
    std::uniform_int_distribution<qsizetype> anywhere(0, image().size() - 1);
    const std::vector<uint64_t> structure = structureBytes();
    std::uniform_int_distribution<size_t> structural(0, structure.size() - 1);

    int caught = 0;
    for (int i = 0; i < UniformFlips + StructureFlips; ++i) {
        const uint64_t offset = i < UniformFlips ? uint64_t(anywhere(random)) : structure[structural(random)];
        const int x = value(random);
        QByteArray damaged = image();
        damaged[qsizetype(offset)] = char(damaged[qsizetype(offset)] ^ x);

        const Passage p = passEditor(damaged);
        const QString where = describe("byte", offset, x);
        ASSERT_TRUE(p.fault.isEmpty()) << where.toStdString() << ": " << p.fault.toStdString();
        if (const ByteRange* range = checkedRangeOf(offset)) {
            ASSERT_TRUE(p.load.ok()) << where.toStdString();
            const fdu::SectionReport* s = p.sectionAt(range->begin - SectionHeaderSize);
            ASSERT_NE(s, nullptr) << where.toStdString();
            EXPECT_EQ(s->Status, QStringLiteral("CRC mismatch")) << where.toStdString();
            ++caught;
        }
    }
    EXPECT_GT(caught, 100) << "too few changes landed in sections with a CRC to show anything";
}

TEST_F(CorruptionMatrix, ScatteredChangesLoadOrAreRefusedAndCrcCatchesThem)
{
    std::mt19937 random(Seed + 1);
    std::uniform_int_distribution<int> count(2, 8);
    std::uniform_int_distribution<int> value(1, 255);
    std::uniform_int_distribution<qsizetype> anywhere(0, image().size() - 1);
    std::uniform_int_distribution<int> coin(0, 1);

    for (int i = 0; i < MultiByteChanges; ++i) {
        QByteArray damaged = image();
        QString where;
        // Half of the inputs keep their changes together in one short run.
        const bool burst = coin(random);
        const qsizetype start = anywhere(random);
        for (int n = count(random), k = 0; k < n; ++k) {
            const qsizetype offset = burst ? qMin(start + k, image().size() - 1) : anywhere(random);
            const int x = value(random);
            damaged[offset] = char(damaged[offset] ^ x);
            where += describe("byte", uint64_t(offset), x) + QLatin1Char(' ');
        }
        std::set<uint32_t> touched; // ids of the checked sections whose data changed
        bool onlyChecked = true;
        for (qsizetype offset = 0; offset < image().size(); ++offset) {
            if (damaged[offset] == image()[offset])
                continue;
            if (const ByteRange* range = checkedRangeOf(uint64_t(offset)))
                touched.insert(range->id);
            else
                onlyChecked = false;
        }

        const Passage p = passEditor(damaged);
        ASSERT_TRUE(p.fault.isEmpty()) << where.toStdString() << ": " << p.fault.toStdString();
        if (!onlyChecked || touched.empty())
            continue;
        ASSERT_TRUE(p.load.ok()) << where.toStdString();
        for (const ByteRange& range : checked()) {
            if (!touched.count(range.id))
                continue;
            const fdu::SectionReport* s = p.sectionAt(range.begin - SectionHeaderSize);
            ASSERT_NE(s, nullptr) << where.toStdString();
            EXPECT_EQ(s->Status, QStringLiteral("CRC mismatch")) << where.toStdString();
        }
    }
}

// Packed sections are judged by their whole zlib stream, never by the length
// their header gives: a stream that is damaged, cut short or no stream at all
// costs its section, whatever the declared length, and the rest of the list
// loads; a clean stream keeps its first Crc bytes, and a clean stream shorter
// than that is skipped as before.
#include "FduBuilder.h"
#include "FduHarness.h"
#include "FduRecords.h"
#include "fdu/CFdu.h"
#include "fdu/FduFormat.h"
#include "fdu/SkippedSections.h"

#include <gtest/gtest.h>

using namespace fdutest;
namespace id = fdu::format::Id;

namespace {

constexpr int Channels = 8;

// Eight channels, as a TV section of 16 + 8 x 40 = 336 bytes.
QByteArray eightChannels()
{
    QList<QByteArray> records;
    for (int i = 0; i < Channels; ++i)
        records.append(serviceRecord({.svcId = uint16_t(100 + i), .nameIndex = 0, .tpIdx = 0}));
    return recordData(Channels, records);
}

QByteArray withBadAdler(QByteArray stream)
{
    stream[stream.size() - 1] = char(stream[stream.size() - 1] ^ 0x01);
    return stream;
}

enum class Outcome { Damaged, Loaded, Skipped };

struct StreamCase {
    const char* what;
    QByteArray stored;
    uint32_t declared;
    Outcome outcome;
};

} // namespace

TEST(PackedStream, TheWholeStreamDecidesWhateverTheDeclaredLength)
{
    const QByteArray plain = eightChannels();
    const uint32_t length = uint32_t(plain.size());
    const QByteArray longer = plain + QByteArray(28, '\x5A'); // inflates to 364 bytes
    const QByteArray notAStream("\x13\x37 these bytes were never packed", 32);
    const StreamCase cases[] = {
        // Damaged data: the trailer's check fails, also where the header wants fewer bytes.
        {"Adler-32 fails, stream longer than declared", withBadAdler(zlibPack(longer)), length, Outcome::Damaged},
        {"Adler-32 fails, stream as long as declared", withBadAdler(zlibPack(plain)), length, Outcome::Damaged},
        {"stream cut before its trailer", zlibPack(longer).chopped(4), length, Outcome::Damaged},
        {"stream cut inside its data", zlibPack(longer).left(12), 8, Outcome::Damaged},
        {"no zlib stream, small declared length", notAStream, 976, Outcome::Damaged},
        {"no zlib stream, huge declared length", notAStream, 0x7B000000, Outcome::Damaged},
        {"no zlib stream, declared length 0", notAStream, 0, Outcome::Damaged},
        // Clean streams.
        {"clean, as long as declared", zlibPack(plain), length, Outcome::Loaded},
        {"clean, longer than declared: the first Crc bytes", zlibPack(longer), length, Outcome::Loaded},
        {"clean, shorter than declared", zlibPack(plain), length + 10, Outcome::Skipped},
        {"clean, far shorter than a huge declared length", zlibPack(plain), 0x7B000000, Outcome::Skipped},
        {"clean, declared length 0", zlibPack(plain), 0, Outcome::Skipped},
    };
    for (const StreamCase& c : cases) {
        FixtureSection channels{id::TvServices, plain};
        channels.packed = true;
        channels.stored = c.stored;
        channels.crc = c.declared;
        FduHarness h;
        const fdu::FileResult r = h.open(
            FduBuilder()
                .plain(id::Version, QByteArray("V1", 3))
                .plain(id::Transponders, recordData(1, {transponderRecord(11000, 27500, 0)}))
                .section(channels)
                .build());
        switch (c.outcome) {
        case Outcome::Damaged: {
            ASSERT_TRUE(r.ok()) << c.what;
            EXPECT_EQ(h.rows(h.db.ServiceTable), 0) << c.what;
            EXPECT_EQ(h.rows(h.db.TrTable), 1) << c.what << ": the other sections load";
            EXPECT_EQ(h.file.Version, QByteArray("V1")) << c.what;
            EXPECT_EQ(h.file.LoadReport.last().Status, QStringLiteral("skipped: broken compressed data")) << c.what;
            const fdu::SkippedSections left = fdu::skippedSections(h.file);
            ASSERT_EQ(left.skipped.size(), 1) << c.what;
            EXPECT_EQ(left.skipped.first().Id, id::TvServices) << c.what;
            EXPECT_EQ(left.total, 3) << c.what;
            break;
        }
        case Outcome::Loaded:
            ASSERT_TRUE(r.ok()) << c.what;
            EXPECT_EQ(h.rows(h.db.ServiceTable), Channels) << c.what;
            EXPECT_EQ(h.file.LoadReport.last().Status, QStringLiteral("loaded")) << c.what;
            break;
        case Outcome::Skipped:
            ASSERT_TRUE(r.ok()) << c.what;
            EXPECT_EQ(h.rows(h.db.ServiceTable), 0) << c.what;
            EXPECT_EQ(h.rows(h.db.TrTable), 1) << c.what << ": the other sections load";
            EXPECT_TRUE(h.file.LoadReport.last().Status.startsWith(QStringLiteral("skipped"))) << c.what;
            break;
        }
    }
}

// A clean stream that gives more than its header asks for keeps exactly the
// first Crc bytes: a version text past them is cut there.
TEST(PackedStream, ACleanLongerStreamKeepsTheFirstCrcBytes)
{
    FixtureSection version{id::Version, QByteArray("V1.2\0tail", 9)};
    version.packed = true;
    version.crc = 4; // "V1.2" without its end: refused by the version reader
    FduHarness h;
    ASSERT_TRUE(h.open(FduBuilder().section(version).build()).ok());
    EXPECT_EQ(h.file.LoadReport.last().Status, QStringLiteral("skipped: version text without an end"));

    version.crc = 5;
    FduHarness whole;
    ASSERT_TRUE(whole.open(FduBuilder().section(version).build()).ok());
    EXPECT_EQ(whole.file.Version, QByteArray("V1.2"));
}

// Favourite groups: the group block, and the favourite entries made from the
// services' group masks.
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

// Builds a group block: a 16-byte head whose first u16 is the slot area length, then one 128-byte
// slot per name from offset 16, then 3 more bytes. The default 2048 is 16 slots, so 16 + 2048 + 3
// gives the 2067 bytes checked after a save.
QByteArray groupBlock(const QList<QByteArray>& names, uint16_t length = 2048)
{
    fdu::ByteBuffer data(16 + length + 3);
    data.put16(0, length);
    for (qsizetype g = 0; g < names.size(); ++g)
        data.putBytes(16 + 128 * g, names[g]);
    return data.bytes();
}

// Makes a TV and a radio service section with one service per mask, each service's favourite mask
// set to that value. A builder passed in lets a caller add sections before them.
QByteArray tvAndRadio(const QList<uint32_t>& tvMasks, const QList<uint32_t>& radioMasks, FduBuilder b = {})
{
    auto section = [](const QList<uint32_t>& masks) {
        QList<QByteArray> records;
        for (uint32_t m : masks)
            records.append(serviceRecord({.favIdx = m}));
        return recordData(uint16_t(records.size()), records);
    };
    return b.plain(id::TvServices, section(tvMasks)).plain(id::RadioServices, section(radioMasks)).build();
}

// "group:N:typ" of every favourite entry, in table order.
QList<QByteArray> entries(dm::MemTable& fav)
{
    QList<QByteArray> out;
    for (fav.first(); !fav.eof(); fav.next())
        out.append(QByteArray::number(fav["GroupFav_Code"].asInteger()) + ":" + QByteArray::number(fav["N"].asInteger())
                   + ":" + QByteArray::number(fav["TypCh"].asInteger()));
    return out;
}

} // namespace

TEST(FavouriteGroups, MasksBecomeEntriesNumberedAcrossBothTypes)
{
    FduHarness h;
    // Tracing the masks: TV mask 0 gives nothing. 0x5 sets bits 0 and 2, giving entries in groups
    // 0 and 2, each N 1. The two 0x2 services are N 1 and 2 in group 1. 0xFFFF0000 sets only bits
    // past the 16 groups and gives none. The two radio 0x2 services continue group 1 as N 3 and 4
    // with TypCh 0.
    ASSERT_TRUE(h.open(tvAndRadio({0, 0x5, 0x2, 0x2, 0xFFFF0000}, {0x2, 0x2})).ok());
    EXPECT_EQ(entries(h.db.FavTable), (QList<QByteArray>{"0:1:1", "2:1:1", "1:1:1", "1:2:1", "1:3:0", "1:4:0"}));
    // The first entry belongs to the second TV service, the one with mask 0x5.
    h.db.FavTable.first();
    h.db.ServiceTable.first();
    h.db.ServiceTable.next();
    EXPECT_EQ(h.db.FavTable["Service_Code"].asInteger(), h.db.ServiceTable["Code"].asInteger());
    // Group 1 holds four entries across both service types.
    EXPECT_EQ(h.db.FavCount[1], 4u);
}

TEST(FavouriteGroups, TheBlockGivesSixteenGroupsWithTheirNames)
{
    FduHarness h;
    ASSERT_TRUE(
        h.open(FduBuilder().plain(id::FavGroups, groupBlock({"News", "", "\xB4\xD5\xE2\xE1\xDA\xD8\xD5"})).build())
            .ok());
    dm::MemTable& g = h.db.GroupFavTable;
    ASSERT_EQ(h.rows(g), 16);
    QList<QByteArray> names;
    QList<int> numbers;
    for (g.first(); !g.eof(); g.next()) {
        names.append(g["Name"].asString());
        numbers.append(g["N"].asInteger());
    }
    EXPECT_EQ(names.mid(0, 4), (QList<QByteArray>{"News", "", "\xC4\xE5\xF2\xF1\xEA\xE8\xE5", ""}));
    EXPECT_EQ(numbers.first(), 1);
    EXPECT_EQ(numbers.last(), 16);
}

TEST(FavouriteGroups, RenamingChangesOnlyTheNameBytesOfItsSlot)
{
    QByteArray block = groupBlock({"One", "Two", "Three-long-name"});
    block[16 + 256 + 100] = 'X'; // a byte after the terminator belongs to the slot
    FduHarness h;
    ASSERT_TRUE(h.open(FduBuilder().plain(id::FavGroups, block).build()).ok());
    dm::MemTable& g = h.db.GroupFavTable;
    // Group 3 is renamed to something shorter and group 2 is emptied.
    ASSERT_TRUE(g.locate("N", 3));
    g.edit();
    g["Name"].setAsString("Ab");
    g.post();
    ASSERT_TRUE(g.locate("N", 2));
    g.edit();
    g["Name"].setAsString("");
    g.post();

    const QByteArray written = savedSection(h.save(), id::FavGroups);
    EXPECT_EQ(written.size(), 2067);
    EXPECT_EQ(fdu::ByteView(written).u16(0), 2048);
    // Only the leading bytes change: a zero at the start of slot 2, and Ab plus its zero over the
    // first 3 bytes of slot 3. The tail of Three-long-name and the X stay.
    QByteArray expected = block;
    expected.replace(16 + 128, 1, QByteArray(1, '\0'));
    expected.replace(16 + 256, 3, QByteArray("Ab\0", 3));
    EXPECT_EQ(written, expected);
}

TEST(FavouriteGroups, AShortBlockGivesWholeSlotsAndALongOneIsRefused)
{
    FduHarness h;
    // 300 bytes hold two whole 128-byte slots, which is 256 bytes. The 44 bytes left give no row.
    ASSERT_TRUE(h.open(FduBuilder().plain(id::FavGroups, groupBlock({"A", "B"}, 300)).build()).ok());
    EXPECT_EQ(h.rows(h.db.GroupFavTable), 2);

    FduHarness large;
    // 2176 bytes make 17 slots, one more than the 16 groups, so the block is refused.
    ASSERT_TRUE(large.open(FduBuilder().plain(id::FavGroups, groupBlock({"A"}, 2176)).build()).ok());
    EXPECT_EQ(large.rows(large.db.GroupFavTable), 0);
    EXPECT_TRUE(large.file.LoadReport.last().Status.startsWith(QStringLiteral("skipped")));
}

// Each slot is read on its own: a name that fills its 128 bytes without an end
// costs that group its name, and the other fifteen keep theirs through a save.
TEST(FavouriteGroups, ANameWithoutEndCostsOnlyItsOwnGroup)
{
    QList<QByteArray> names;
    for (int g = 1; g <= 16; ++g)
        names.append("Group " + QByteArray::number(g));
    // Group 3 fills its slot with 128 x and no zero.
    names[2] = QByteArray(128, 'x');
    FduHarness h;
    ASSERT_TRUE(h.open(FduBuilder().plain(id::FavGroups, groupBlock(names)).build()).ok());

    const auto groupNames = [](dm::MemTable& g) {
        QList<QByteArray> out;
        for (g.first(); !g.eof(); g.next())
            out.append(g["Name"].asString());
        return out;
    };
    QList<QByteArray> expected = names;
    expected[2] = "";
    EXPECT_EQ(groupNames(h.db.GroupFavTable), expected);
    // Groups are counted from 1 here, so slot index 2 is group 3.
    EXPECT_EQ(h.file.GroupNamesWithoutEnd, QList<int>{3});
    EXPECT_TRUE(h.file.LoadReport.last().Status.startsWith(QStringLiteral("loaded, but")))
        << h.file.LoadReport.last().Status.toStdString();
    const std::vector<dm::ops::ListFinding> found = fdu::skippedSectionFindings(h.file);
    ASSERT_EQ(found.size(), 1u);
    EXPECT_TRUE(found[0].message.startsWith(QStringLiteral("Favourite group 3:"))) << found[0].message.toStdString();
    EXPECT_TRUE(found[0].messageRu.startsWith(QStringLiteral("Группа фаворитов 3:")));

    // The save wrote group 3 empty, so after the reload no name lacks its end.
    h.reopen();
    EXPECT_EQ(groupNames(h.db.GroupFavTable), expected) << "the save keeps the fifteen names";
    EXPECT_TRUE(h.file.GroupNamesWithoutEnd.isEmpty());
}

TEST(FavouriteGroups, RoundTrip)
{
    FduHarness h;
    ASSERT_TRUE(
        h.open(tvAndRadio({0x3, 0x1}, {0x2}, FduBuilder().plain(id::FavGroups, groupBlock({"Kids", "Music"})))).ok());
    const QList<QByteArray> before = entries(h.db.FavTable);
    h.reopen();
    EXPECT_EQ(entries(h.db.FavTable), before);
    h.db.GroupFavTable.first();
    EXPECT_EQ(h.db.GroupFavTable["Name"].asString(), QByteArray("Kids"));
}

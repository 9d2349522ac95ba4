/*
 * Checks the per-table field handle structs of the channel database. Each struct must hold one
 * Field for each of the table's fields, in field order and on that table. Handles must read and
 * write the active record just as lookup by name does. codeOf must return each data table's Code
 * field and throw for any other table.
 */
#include "datamodule/TDM_7xx.h"

#include <gtest/gtest.h>

#include <span>
#include <type_traits>

using namespace dm;

namespace {

// A handle struct holds nothing but its Fields, one after the other.
template <typename Handles>
std::span<const Field> handlesOf(const Handles& h)
{
    // The span is accepted only for a standard-layout struct whose size is a whole number of
    // Fields; a struct of three Fields gives a span of three.
    static_assert(std::is_standard_layout_v<Handles> && sizeof(Handles) % sizeof(Field) == 0);
    return {reinterpret_cast<const Field*>(&h), sizeof(Handles) / sizeof(Field)};
}

struct TableHandles {
    MemTable* table;
    std::span<const Field> handles;
};

// Every field has its handle, in the table's field order, on the right table: a
// skipped, repeated or swapped handle shows here.
TEST(TableFields, EachTableHasOneHandlePerFieldInFieldOrder)
{
    TDM_7xx db;
    const TableHandles tables[] = {
        {&db.SatelliteTable, handlesOf(db.satellite)}, {&db.LnbTable, handlesOf(db.lnb)},
        {&db.TrTable, handlesOf(db.transponder)},      {&db.ServiceTable, handlesOf(db.service)},
        {&db.GroupFavTable, handlesOf(db.groupFav)},   {&db.FavTable, handlesOf(db.fav)},
        {&db.AlarmTable, handlesOf(db.alarm)},
    };
    for (const TableHandles& t : tables) {
        SCOPED_TRACE(t.table->name().toStdString());
        ASSERT_EQ(t.handles.size(), t.table->fieldDefs().size());
        for (size_t i = 0; i < t.handles.size(); ++i) {
            EXPECT_EQ(t.handles[i].table(), t.table);
            // A handle's index must equal its place, so a skipped, repeated or swapped handle
            // fails here.
            EXPECT_EQ(t.handles[i].index(), int(i)) << t.handles[i].name().toStdString();
        }
    }
}

TEST(TableFields, HandlesReadAndWriteTheActiveRecordLikeTheNamedField)
{
    TDM_7xx db;
    db.ServiceTable.append();
    db.service.tpIdx.setAsInteger(42);
    db.service.name.setAsString("Alpha");
    db.ServiceTable.post();
    EXPECT_EQ(db.ServiceTable["TpIdx"].asInteger(), 42);
    EXPECT_EQ(db.ServiceTable["Name"].asString(), "Alpha");
    EXPECT_EQ(db.service.code.asInteger(), db.ServiceTable["Code"].asInteger());
}

} // namespace

namespace {

TEST(TableFields, CodeOfNamesTheCodeOfEachDataTableAndRefusesAnyOther)
{
    TDM_7xx db;
    for (MemTable* table : db.dataTables()) {
        SCOPED_TRACE(table->name().toStdString());
        const Field code = db.codeOf(*table);
        EXPECT_EQ(code.table(), table);
        EXPECT_EQ(code.name(), "Code");
    }
    // PolarName is not among the data tables, so codeOf throws.
    EXPECT_THROW(db.codeOf(db.PolarName), TableError);
}

} // namespace

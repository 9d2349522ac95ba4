/*
 * Builds, for each of the seven tables, the array key and the field keys its JSON form uses,
 * ordered by each field's declared jsonOrder. The list order is the order build fills the tables,
 * with services before the favourites and timers that refer to them.
 */
#include "cli/JsonTables.h"

#include "datamodule/TDM_7xx.h"

#include <algorithm>

namespace cli {

namespace {

// The fields the declarations give a JSON key, in the order of their keys.
JsonTable jsonTable(const char* key, dm::MemTable& table)
{
    // A field with a negative jsonOrder has no key, so dump leaves it out and build does not fill
    // it.
    std::vector<const dm::FieldDef*> keyed;
    for (const dm::FieldDef& def : table.fieldDefs())
        if (def.jsonOrder >= 0)
            keyed.push_back(&def);
    std::sort(keyed.begin(), keyed.end(),
              [](const dm::FieldDef* a, const dm::FieldDef* b) { return a->jsonOrder < b->jsonOrder; });
    JsonTable t{key, table, {}};
    for (const dm::FieldDef* def : keyed)
        t.fields.push_back(def->name.constData());
    return t;
}

} // namespace

std::vector<JsonTable> jsonTables(dm::TDM_7xx& db)
{
    return {
        jsonTable("lnbs", db.LnbTable),        jsonTable("satellites", db.SatelliteTable),
        jsonTable("transponders", db.TrTable), jsonTable("services", db.ServiceTable),
        jsonTable("groups", db.GroupFavTable), jsonTable("favourites", db.FavTable),
        jsonTable("timers", db.AlarmTable),
    };
}

} // namespace cli

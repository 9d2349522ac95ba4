/*
 * Test helpers that build rows in the in-memory tables of `db` and read them back, plus
 * NavigationSteps, which records the handler name of each filter step that Navigation applies.
 * Each add method appends a row, fills its fields, posts it and returns the row's Code. Later adds
 * take those Codes as references, so a satellite comes before its transponders and a service
 * before its favourites. Lookups go by Code or by visible position, so the table's current filter
 * decides which rows they can see.
 */
#include "CommandTest.h"

namespace {

// Maps each Navigation step to a handler name. "?" is reached only for a value outside the listed
// steps.
std::string handlerOf(dm::Navigation::Step step)
{
    using Step = dm::Navigation::Step;
    switch (step) {
    case Step::TabFilter: return "PageControl1Change";
    case Step::FilterToggle: return "FilterItemClick";
    case Step::SatelliteFilter: return "FilterBySatellite";
    case Step::TransponderFilter: return "FilterByTransponder";
    case Step::FavouritesFilter: return "FilterFavourites";
    }
    return "?";
}

// Reads Code from the row that is current after `post`, which is the row just filled. That Code is
// what callers pass on as a reference.
int postNew(dm::MemTable& table, const std::function<void(dm::MemTable&)>& fill)
{
    table.append();
    fill(table);
    table.post();
    return table.field("Code").asInteger();
}

} // namespace

NavigationSteps::NavigationSteps(dm::Navigation& nav)
{
    // Each filtersApplied emission appends one name, so `names` lists the steps in the order they
    // were applied.
    QObject::connect(&nav, &dm::Navigation::filtersApplied,
                     [this](dm::Navigation::Step step) { names.push_back(handlerOf(step)); });
}

int CommandTest::addSatellite(const char* name)
{
    return postNew(db.SatelliteTable, [&](dm::MemTable& t) { t.field("Name").setAsString(name); });
}

int CommandTest::addTransponder(int satellite, int freq)
{
    return postNew(db.TrTable, [&](dm::MemTable& t) {
        t.field("SatIdx").setAsInteger(satellite);
        t.field("Freq").setAsInteger(freq);
    });
}

int CommandTest::addService(const char* name, int typCh, int transponder, int satellite, int favIdx)
{
    return postNew(db.ServiceTable, [&](dm::MemTable& t) {
        t.field("Name").setAsString(name);
        t.field("TypCh").setAsInteger(typCh);
        t.field("TpIdx").setAsInteger(transponder);
        t.field("SatIdx").setAsInteger(satellite);
        t.field("FavIdx").setAsInteger(favIdx);
    });
}

int CommandTest::addGroup(const char* name)
{
    return postNew(db.GroupFavTable, [&](dm::MemTable& t) { t.field("Name").setAsString(name); });
}

int CommandTest::addFavourite(int group, int service)
{
    // The favourite copies TypCh from its service, which is found by Code among visible rows only.
    // A filtered-out service records a failure and gives -1.
    const int typCh = valueOf(db.ServiceTable, service, "TypCh");
    return postNew(db.FavTable, [&](dm::MemTable& t) {
        t.field("GroupFav_Code").setAsInteger(group);
        t.field("Service_Code").setAsInteger(service);
        t.field("TypCh").setAsInteger(typCh);
        // The counter is per group Code and is incremented before use, so the first favourite in a
        // group gets N 1, the next 2, and so on.
        t.field("N").setAsInteger(static_cast<int>(++counters[group]));
    });
}

int CommandTest::addTimer(int days)
{
    return postNew(db.AlarmTable, [&](dm::MemTable& t) { t.field("alarmDays").setAsInteger(days); });
}

// Joins the field's value for each visible row, in visible order, separated by spaces. An unknown
// field records a failure and returns an empty string.
std::string CommandTest::column(dm::MemTable& table, const char* field)
{
    const int index = table.fieldIndex(field);
    EXPECT_GE(index, 0) << field;
    std::string out;
    for (int pos = 0; index >= 0 && pos < table.visibleCount(); ++pos) {
        if (!out.empty())
            out += ' ';
        out += table.valueAt(pos, index).toString().toStdString();
    }
    return out;
}

std::string CommandTest::allServices()
{
    // The filter is cleared first so that every row is listed, not only those the last filter left
    // visible.
    db.ServiceTable.setFilter("");
    return names(db.ServiceTable);
}

std::string CommandTest::allFavourites()
{
    db.FavTable.setFilter("");
    return column(db.FavTable, "SeviceName");
}

int CommandTest::valueOf(dm::MemTable& table, int code, const char* field)
{
    const int index = table.fieldIndex(field);
    // Scans visible rows, making each one current in turn, until Code matches. Only the first row
    // with that Code is read.
    for (int pos = 0; pos < table.visibleCount(); ++pos) {
        dm::MemTable::RowScope scope(table, table.visibleRowAt(pos));
        if (table.field("Code").asInteger() == code)
            return table.field(index).asInteger();
    }
    ADD_FAILURE() << "no visible row with Code " << code << " in " << table.name().toStdString();
    return -1;
}

std::string CommandTest::currentName(dm::MemTable& table)
{
    return table.field("Name").asString().toStdString();
}

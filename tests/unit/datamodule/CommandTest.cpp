/*
 * Supports the command tests: it records the navigation steps applied, under the window's handler
 * names, and reads table contents as text. The reading helpers walk visible positions, so they see
 * only the rows the current filter lets through, in the table's order; allServices and
 * allFavourites clear the filter first.
 */
#include "CommandTest.h"

namespace {

// Maps each step to the handler name that applies it in the window; a value outside the enum gives
// "?".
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

} // namespace

NavigationSteps::NavigationSteps(dm::Navigation& nav)
{
    // Each filtersApplied signal appends one name, so names keeps the order in which the steps
    // were applied.
    QObject::connect(&nav, &dm::Navigation::filtersApplied,
                     [this](dm::Navigation::Step step) { names.push_back(handlerOf(step)); });
}

std::string CommandTest::column(dm::MemTable& table, const char* field)
{
    const int index = table.fieldIndex(field);
    // An unknown field fails the test and gives an empty string instead of a read at index -1.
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
    // Scans visible rows only, one RowScope each; a code hidden by the filter is reported as a
    // failure and gives -1.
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
    // Reads Name wherever the table's cursor currently stands.
    return table.field("Name").asString().toStdString();
}

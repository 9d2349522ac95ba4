// Faults the random run of the window (MonkeyWindowTest.cpp) found, each kept
// as a short fixed sequence.
#include "MonkeyFixture.h"

#include "mainwindow/listtools/ListToolsMenu.h"

namespace monkey {
namespace {

class MonkeyFindings : public MonkeyTest {};

// CE_MONKEY_SEED=11 CE_MONKEY_STEPS=3000: the channels put in the order of
// another file lose their sort, and the satellite and transponder grids lost
// their sort markers with them while their tables stayed sorted. No title
// showed the sort, and undoing every step gave back another order.
TEST_F(MonkeyFindings, ReferenceOrderKeepsTheSortOfTheSatellitesAndTransponders)
{
    grid::DBGridEh* satellites = ui(w()).SatDBGrid();
    clickTitle(tvGrid(), tvGrid()->columnOfField("Name"));
    clickTitle(satellites, satellites->columnOfField("Name"));
    ASSERT_TRUE(db().ServiceTable.isSorted());

    harness.dialogs->openAnswers.push_back(filePath);
    ui(w()).ListToolsSubmenu()->ReferenceOrderItem->trigger();

    EXPECT_FALSE(db().ServiceTable.isSorted());
    EXPECT_TRUE(tvGrid()->sortMarkedColumns().isEmpty());
    EXPECT_EQ(db().SatelliteTable.sortFields(), QStringLiteral("Name"));
    EXPECT_EQ(satellites->sortMarker(satellites->columnOfField("Name")), grid::SortMarker::Up)
        << "the satellites are still sorted, and their title says so";
    EXPECT_TRUE(errors().isEmpty()) << errors().join('\n').toStdString();
}

} // namespace
} // namespace monkey

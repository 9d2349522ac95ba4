#pragma once
#include "mainwindow/history/StepCaption.h"

#include "tableengine/MemTable.h"

#include <array>
#include <cstddef>
#include <vector>

class ChannelPage;
namespace dm {
class Navigation;
class TDM_7xx;
}
namespace grid {
class DBGridEh;
}

// Rows chosen together in a grid (Shift and Ctrl clicks, Ctrl+A), as the commands
// on several rows see them.
namespace ChosenRows {

// The codes of the rows chosen in `g`, in the order shown; none when it shows no table.
std::vector<int> codes(dm::TDM_7xx& db, grid::DBGridEh* g);
// The codes of `rows` of `table`, in their order.
std::vector<int> codes(dm::TDM_7xx& db, dm::MemTable& table, const std::vector<dm::RowId>& rows);
// "выбранные каналы (3)" and the like.
StepName plural(const StepName& what, std::size_t count);
// The channel grid of the tab shown (radio or else TV).
grid::DBGridEh* channelGrid(const dm::Navigation& nav, const std::array<ChannelPage*, 2>& channelPages);

} // namespace ChosenRows

#pragma once
// What a save leaves out of the file without refusing it, so that every caller
// can say so before or as it happens: timers whose channel is not in the list.
// A timer names its channel by number, and would fire on whichever channel now
// holds that number; the save drops it instead.

#include <QString>

#include <unordered_set>
#include <vector>

namespace dm {
class TDM_7xx;
}

namespace fdu {

// The Codes of all channels, which the timers name them by.
std::unordered_set<int> channelCodes(dm::TDM_7xx& db);
// The 1-based places of the timers a save leaves out, in table order.
std::vector<int> timersWithoutChannel(dm::TDM_7xx& db);
// "2 timers (3, 5) name no channel in the list and are left out of the file".
// Empty when the save leaves nothing out.
QString saveOmissionsWarning(dm::TDM_7xx& db);

} // namespace fdu

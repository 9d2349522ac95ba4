#pragma once
// The list checks with what only the file layer knows: the limits of the format,
// the receiver's character set and whether a save would still fit the file.

#include "datamodule/operations/ListChecks.h"

namespace dm {
class TDM_7xx;
}

namespace fdu {

class CFdu;

dm::ops::FileLimits fileLimits();
dm::ops::ListCheckInput listCheckInput(const CFdu& file, dm::TDM_7xx& db);
// The same without the save fit, whose estimate costs a whole save of the list.
dm::ops::ListCheckInput listCheckInputWithoutFit();
// The sections the load left out, then every check of the open list, in table order.
std::vector<dm::ops::ListFinding> checkList(const CFdu& file, dm::TDM_7xx& db);

} // namespace fdu

#pragma once
#include "commands/ListChecks.h"

namespace dm { class TDM_7xx; }

namespace fdu {

class CFdu;

// The length of the image a save of the open list would produce, beside the length
// of the file it must fit in. Runs the save driver's own BuildImage on a copy of the
// tables and of the file object, so the open list, its views, the file object and
// the renumbering maps stay exactly as they were. Pending edits are not included.
dm::ops::SaveFit estimateSaveFit(const CFdu& file, const dm::TDM_7xx& db);

} // namespace fdu

#pragma once
#include "operations/ListChecks.h"

namespace dm {
class TDM_7xx;
}

namespace fdu {

class CFdu;

// The length of the image a save of the open list would produce, beside the length
// of the file it must fit in. Runs the save's own image build on the live tables,
// which it only reads: no cursor moves, no filter or value changes, and the file
// object stays as it was. Pending edits are not included.
dm::ops::SaveFit estimateSaveFit(const CFdu& file, dm::TDM_7xx& db);

} // namespace fdu

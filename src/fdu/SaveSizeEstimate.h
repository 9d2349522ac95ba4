#pragma once
#include "datamodule/operations/ListChecks.h"

namespace dm {
class TDM_7xx;
}

namespace fdu {

class CFdu;
struct FileState;
class SectionPackCache;

// The length of the image a save of the open list would produce, beside the length
// of the file it must fit in. Runs the save's own image build on the live tables,
// which it only reads: no cursor moves, no filter or value changes, and the file
// object stays as it was, but for its cache of packed sections: a section whose
// data is as at the last check or save is not packed again. Pending edits are
// not included.
dm::ops::SaveFit estimateSaveFitOf(const CFdu& file, dm::TDM_7xx& db);

// The same on copies, for a worker thread: `file` a copy of the file object's
// state and `db` a copy of its tables, while the window's thread may save through
// the file object; `cache` is that object's packCache(), which guards itself.
dm::ops::SaveFit estimateSaveFit(const FileState& file, SectionPackCache& cache, dm::TDM_7xx& db);

} // namespace fdu

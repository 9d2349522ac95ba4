#pragma once
// The stored block and the block records: carried through byte for byte.
#include "fdu/LoadContext.h"
#include "fdu/SaveContext.h"
#include "fdu/Section.h"

namespace fdu {

bool readStoredBlock(LoadContext& load, const SectionView& section);
SectionOut writeStoredBlock(const SaveContext& save);
bool readBlockRecords(LoadContext& load, const SectionView& section);
SectionOut writeBlockRecords(const SaveContext& save);

} // namespace fdu

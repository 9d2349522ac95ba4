#pragma once
#include "fdu/LoadContext.h"
#include "fdu/SaveContext.h"
#include "fdu/Section.h"

namespace fdu {

bool readNameTable(LoadContext& load, const SectionView& section);
// The names the service or transponder writer collected.
SectionOut writeNameTable(const SaveContext& save, bool serviceNames);

} // namespace fdu

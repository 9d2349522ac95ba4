#pragma once
#include "fdu/LoadContext.h"
#include "fdu/SaveContext.h"
#include "fdu/Section.h"

namespace fdu {

// Notes which satellite each slot names, for the services read after it.
bool readTransponders(LoadContext& load, const SectionView& section);
// After writeSatellites: translates the satellite references, notes each
// transponder's new place and collects the network names.
SectionOut writeTransponders(SaveContext& save);

} // namespace fdu

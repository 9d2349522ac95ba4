#pragma once
#include "fdu/LoadContext.h"
#include "fdu/SaveContext.h"
#include "fdu/Section.h"

namespace fdu {

bool readSatellites(LoadContext& load, const SectionView& section);
// Notes each satellite's new place by its key, for the transponders' references.
SectionOut writeSatellites(SaveContext& save);

} // namespace fdu

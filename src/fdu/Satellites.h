#pragma once
#include "LoadContext.h"
#include "SaveContext.h"
#include "Section.h"

namespace fdu {

bool readSatellites(LoadContext& load, const SectionView& section);
// Notes each satellite's new place by its key, for the transponders' references.
SectionOut writeSatellites(SaveContext& save);

} // namespace fdu

#pragma once
#include "LoadContext.h"
#include "SaveContext.h"
#include "Section.h"

namespace fdu {

// After the services: a timer names its service by its number within its type.
bool readTimers(LoadContext& load, const SectionView& section);
SectionOut writeTimers(SaveContext& save);

} // namespace fdu

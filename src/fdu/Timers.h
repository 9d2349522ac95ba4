#pragma once
#include "fdu/LoadContext.h"
#include "fdu/SaveContext.h"
#include "fdu/Section.h"

namespace fdu {

// After the services: a timer names its service by its number within its type.
bool readTimers(LoadContext& load, const SectionView& section);
SectionOut writeTimers(SaveContext& save);

} // namespace fdu

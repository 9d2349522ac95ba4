#pragma once
#include "LoadContext.h"
#include "SaveContext.h"
#include "Section.h"

namespace fdu {

bool readLnbs(LoadContext& load, const SectionView& section);
SectionOut writeLnbs(SaveContext& save);

} // namespace fdu

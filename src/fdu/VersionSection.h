#pragma once
#include "LoadContext.h"
#include "SaveContext.h"
#include "Section.h"

namespace fdu {

bool readVersion(LoadContext& load, const SectionView& section);
SectionOut writeVersion(const SaveContext& save);

} // namespace fdu

/*
 * Declares the LNB section's reader, which fills LnbTable, and its writer.
 */
#pragma once
#include "fdu/LoadContext.h"
#include "fdu/SaveContext.h"
#include "fdu/Section.h"

namespace fdu {

bool readLnbs(LoadContext& load, const SectionView& section);
SectionOut writeLnbs(SaveContext& save);

} // namespace fdu

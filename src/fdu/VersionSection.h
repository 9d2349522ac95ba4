/*
 * Reads and writes the section that holds the file's version text.
 */
#pragma once
#include "fdu/LoadContext.h"
#include "fdu/SaveContext.h"
#include "fdu/Section.h"

namespace fdu {

bool readVersion(LoadContext& load, const SectionView& section);
SectionOut writeVersion(const SaveContext& save);

} // namespace fdu

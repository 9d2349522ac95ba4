#pragma once
// The walk of a load: a section checked or unpacked and handed to its reader;
// the directory walked in its own order. What each step found goes into the
// load's report.

#include "fdu/LoadContext.h"
#include "fdu/Section.h"

#include <QByteArray>

namespace fdu {

bool parseSection(LoadContext& load, const SectionView& section);
// The plain copy (header and data) of a packed section; empty when there is none.
QByteArray unpackSection(LoadContext& load, const SectionView& section);
bool parseDirectory(LoadContext& load, const SectionView& section);

} // namespace fdu

#pragma once
#include "fdu/LoadContext.h"
#include "fdu/SaveContext.h"
#include "fdu/Section.h"

#include <QByteArray>

namespace fdu {

// TV or radio by the section's id; adds the favourite entries each service's FavIdx names.
bool readServices(LoadContext& load, const SectionView& section);
// Once every section is read: transponders named by a channel are in use, and
// every service gets its name from the name table.
void markUsedTransponders(LoadContext& load);
void assignServiceNames(LoadContext& load);
// After writeTransponders: translates the transponder references and collects the names.
SectionOut writeServices(SaveContext& save, bool tv);

} // namespace fdu

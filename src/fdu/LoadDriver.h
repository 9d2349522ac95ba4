#pragma once
// The walk of a load: a section checked or unpacked and handed to its reader;
// the directory walked in its own order. What each step found goes into the
// load's report.

#include "fdu/LoadContext.h"
#include "fdu/Section.h"
#include "fdu/SectionInflater.h"

#include <QByteArray>

#include <optional>

namespace fdu {

// A packed section inflated into a copy that starts with room for its header.
struct UnpackedCopy {
    Inflated inflated;
    QByteArray bytes;
    uint64_t limit = 0; // the stream was inflated no further than this
};

// `ahead`: the packed section already inflated, when the walk did that in advance.
bool parseSection(LoadContext& load, const SectionView& section, std::optional<UnpackedCopy> ahead = std::nullopt);
// The plain copy (header and data) of a packed section; empty when there is none.
QByteArray unpackSection(LoadContext& load, const SectionView& section,
                         std::optional<UnpackedCopy> ahead = std::nullopt);
bool parseDirectory(LoadContext& load, const SectionView& section);

} // namespace fdu

#pragma once
// Building a save's image from the tables: the writers in their fixed order,
// each section packed and listed in the directory. Reads the tables only.

#include "fdu/ByteBuffer.h"
#include "fdu/SaveContext.h"
#include "fdu/SectionPackCache.h"

#include <QString>

namespace dm {
class TDM_7xx;
}

namespace fdu {

// Lays out the directory and the twelve sections; returns the directory data length.
// A section whose data is as stored in `cache` takes the packed bytes stored with it
// once they inflate back to that data; every other section is packed and stored.
uint32_t buildImage(SaveContext& save, ByteBuffer& image, SectionPackCache& cache);
// Empty when the tables can be saved; otherwise what stands in the way.
QString checkSaveLimits(dm::TDM_7xx& db);

} // namespace fdu

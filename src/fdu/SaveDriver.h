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

enum class CacheUse {
    Refill, // every section packed afresh, then stored in the cache
    Reuse,  // a section whose data is as stored in the cache takes its packed bytes
};

// Lays out the directory and the twelve sections; returns the directory data length.
uint32_t buildImage(SaveContext& save, ByteBuffer& image, SectionPackCache& cache, CacheUse use);
// Empty when the tables can be saved; otherwise what stands in the way.
QString checkSaveLimits(dm::TDM_7xx& db);

} // namespace fdu

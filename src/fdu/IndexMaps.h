#pragma once
// The two renumbering maps between the section readers and writers. They live
// for the whole program and are never cleared: a save overwrites NewIndex of
// the rows it writes, a load overwrites SatIdx of the transponder slots it reads.

#include "FduFormat.h"

#include <array>
#include <cstdint>

namespace fdu {

struct SatIndexEntry {
    int32_t NewIndex = 0;   // position of the satellite in the section written last
};

struct TpIndexEntry {
    int32_t NewIndex = 0;   // position of the transponder in the section written last
    uint16_t SatIdx = 0;    // satellite index the transponder slot carried in the file read last
};

extern std::array<SatIndexEntry, format::SatIndexMapSize> SatIndexMap;
extern std::array<TpIndexEntry, format::TpIndexMapSize> TpIndexMap;

} // namespace fdu

/*
 * Defines the two program-wide renumbering maps, zero-initialised once at startup.
 */
#include "IndexMaps.h"

namespace fdu {

std::array<SatIndexEntry, format::SatIndexMapSize> SatIndexMap{};
std::array<TpIndexEntry, format::TpIndexMapSize> TpIndexMap{};

} // namespace fdu

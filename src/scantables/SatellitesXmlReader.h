#pragma once
#include "scantables/ScanList.h"

#include <QByteArray>

namespace scan {

// A satellites.xml: <satellites> holding <sat name= position=> elements (position
// in tenths of a degree, negative for west), each holding <transponder
// frequency= symbol_rate= polarization=/> (kHz, symbols/s, 0 H, 1 V, 2 L, 3 R;
// `system` 0 DVB-S, 1 DVB-S2). Malformed XML, another element, or a missing or
// non-numeric attribute refuses the file with its line number.
ScanFile readSatellitesXml(const QByteArray& text);

} // namespace scan

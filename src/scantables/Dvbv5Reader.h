#pragma once
#include "scantables/ScanList.h"

#include <QByteArray>

namespace scan {

// A dvbv5 scan table: "[CHANNEL]" blocks of "KEY = VALUE" lines, comments after
// '#', blank lines. Satellite blocks need FREQUENCY (kHz), SYMBOL_RATE
// (symbols/s) and POLARIZATION; blocks of other delivery systems are kept with
// their system named, for the caller to leave out. Anything else (a line that is
// no block, key or comment, a key twice in a block, a number that is not one, a
// block without its keys) refuses the file with its line number. The one
// satellite returned has `name` and no position: the caller knows them.
ScanFile readDvbv5(const QByteArray& text, const QString& name);

} // namespace scan

#pragma once
// The largest channel list the receiver holds, made through our own writers:
// 250 satellites, 8,000 transponders, `services` channels (two thirds TV),
// 16 favourite groups with services/2 favourites, 64 timers. Satellite 0 owns
// a quarter of the channels, so deleting it is the heavy delete a user can do.

#include "datamodule/TDM_7xx.h"

#include <QByteArray>

namespace bench {

constexpr int ListSatellites = 250;
constexpr int ListTransponders = 8000;
constexpr int ListGroups = 16;
constexpr int ListTimers = 64;

// Fills an empty database.
void fillLargeList(dm::TDM_7xx& db, int services);

// The list saved into a file image (large enough for it).
QByteArray largeListImage(int services);

// The edit the benchmarks time a save, a check or a comparison after: the first
// channel in stored order takes `name` and is posted, as a typed name is.
void renameFirstChannel(dm::TDM_7xx& db, const QByteArray& name);

} // namespace bench

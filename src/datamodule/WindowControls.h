#pragma once
// The window controls the table rules write into (see TDM_7xx's signals).

namespace dm {

// The value panels of the status bar, counting its panels from 0.
enum class StatusPanel { Satellites = 1, Transponders = 3, Channels = 5 };

// The number spin edits TBXSpinEditItem1 .. TBXSpinEditItem4.
enum class SpinEdit { TvChannel = 1, RadioChannel = 2, Satellite = 3, Transponder = 4 };

} // namespace dm

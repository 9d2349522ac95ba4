#pragma once
// Values of the receiver's channel list that more than one layer needs: each is
// defined here once.

namespace dm {

// A channel's TypCh as the receiver stores it.
enum ChannelKind : int { RadioChannel = 0, TvChannel = 1 };

// A channel name may begin with a code-page selector character 1..9; CodePage 0 is none.
constexpr int MaxCodePageSelector = 9;

// A timer's alarmType and alarmMode, in the order of their lookup lists.
enum TimerType : int { PlayTimer = 0, RecordingTimer = 1 };
enum TimerMode : int { TimerOff = 0, TimerOnce = 1, TimerDaily = 2, TimerWeekly = 3 };

// A satellite's Lnb_Index when it has no LNB.
constexpr int NoLnb = 255;

// The pages of the window's channel tabs, in their order.
enum TabIndex : int { TvTab = 0, RadioTab = 1, FavouritesTab = 2, TimersTab = 3 };

// LNB records the file holds; a satellite's Lnb_Index below this names one of them.
constexpr int LnbRecordsInFile = 67;

// Favourite groups the file holds; a channel's FavIdx has one bit per group.
constexpr int FavouriteGroupCount = 16;

// Satellite and transponder Codes the file can refer to: 0 .. count - 1.
constexpr int SatelliteKeyCount = 1250;
constexpr int TransponderKeyCount = 9000;

} // namespace dm

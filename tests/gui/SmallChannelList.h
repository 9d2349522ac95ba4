#pragma once
// A channel list small enough to know by heart, for the window tests.
//
// Satellites (Code Name Lnb_Index): 0 Astra 0, 1 Hotbird 67, 2 Sirius 255, 3 Amos 66.
// Transponders (Code Freq SatIdx): 0 11000 3, 1 11100 3, 2 12000 1, 3 12100 0.
// Services (Code TypCh Name TpIdx SatIdx FavIdx):
//   0 TV "Первый" 0 3 1, 1 TV "Amos Two" 1 3 0, 2 radio "Amos Radio" 0 3 2,
//   3 TV "Hotbird TV" 2 1 1, 4 radio "Hotbird Radio" 2 1 0, 5 TV "Astra TV" 3 0 0.
// Groups (Code Name): 0 "Новости" (bit 0), 1 "Музыка" (bit 1).
// Timers (Code alarmDays): 0 0, 1 34 (Monday and Friday).

#include <QByteArray>

inline QByteArray smallChannelListJson(const char* version = "T1 small")
{
    return QByteArray(R"({
  "version": ")") + version + R"(",
  "lnbs": [
    {"Code": 0, "Type": 1, "LowFreq": 9750, "HighFreq": 10600, "Used": true},
    {"Code": 1, "Type": 0, "Freq": 10750, "Used": false}
  ],
  "satellites": [
    {"Code": 0, "Name": "Astra", "Lnb_Index": 0},
    {"Code": 1, "Name": "Hotbird", "Lnb_Index": 67},
    {"Code": 2, "Name": "Sirius", "Lnb_Index": 255},
    {"Code": 3, "Name": "Amos", "Lnb_Index": 66}
  ],
  "transponders": [
    {"Code": 0, "Freq": 11000, "Sr": 27500, "SatIdx": 3, "NetName": "AmosNet"},
    {"Code": 1, "Freq": 11100, "Sr": 27500, "SatIdx": 3},
    {"Code": 2, "Freq": 12000, "Sr": 27500, "SatIdx": 1},
    {"Code": 3, "Freq": 12100, "Sr": 22000, "SatIdx": 0}
  ],
  "services": [
    {"Code": 0, "TypCh": 1, "Name": "Первый", "TpIdx": 0, "SatIdx": 3, "FavIdx": 1},
    {"Code": 1, "TypCh": 1, "Name": "Amos Two", "TpIdx": 1, "SatIdx": 3, "FavIdx": 0},
    {"Code": 2, "TypCh": 0, "Name": "Amos Radio", "TpIdx": 0, "SatIdx": 3, "FavIdx": 2},
    {"Code": 3, "TypCh": 1, "Name": "Hotbird TV", "TpIdx": 2, "SatIdx": 1, "FavIdx": 1},
    {"Code": 4, "TypCh": 0, "Name": "Hotbird Radio", "TpIdx": 2, "SatIdx": 1, "FavIdx": 0},
    {"Code": 5, "TypCh": 1, "Name": "Astra TV", "TpIdx": 3, "SatIdx": 0, "FavIdx": 0}
  ],
  "groups": [
    {"Code": 0, "N": 1, "Name": "Новости"},
    {"Code": 1, "N": 2, "Name": "Музыка"}
  ],
  "timers": [
    {"Code": 0, "STime": "21:00:00", "LongTime": "01:00:00", "ETime": "22:00:00", "SDate": "2025-01-13",
     "alarmDays": 0, "alarmType": 1, "alarmSvcType": 1, "alarmMode": 3, "SvcIdx": 0},
    {"Code": 1, "STime": "07:00:00", "LongTime": "00:30:00", "ETime": "07:30:00", "SDate": "2025-01-14",
     "alarmDays": 34, "alarmType": 1, "alarmSvcType": 1, "alarmMode": 1, "SvcIdx": 3}
  ]
})";
}

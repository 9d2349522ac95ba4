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

#include "TestData.h"

#include <QByteArray>

inline QByteArray smallChannelListJson(const char* version = "T1 small")
{
    return fdutest::testData(QStringLiteral("small_channel_list.json"))
        .replace(R"("version": "T1 small")", QByteArray(R"("version": ")") + version + '"');
}

#include "cli/JsonTables.h"

#include "datamodule/TDM_7xx.h"

namespace cli {

std::vector<JsonTable> jsonTables(dm::TDM_7xx& db)
{
    return {
        {"lnbs",
         db.LnbTable,
         {"Code", "N", "Type", "ResByte", "Freq", "LowFreq", "HighFreq", "Diseqc10", "Diseqc11", "Legacy", "SkewHor",
          "SkewVer", "LnbPower", "V12", "Kh22", "Positioner", "Used", "ResBit", "PositionerIdx"}},
        {"satellites", db.SatelliteTable, {"Code", "N", "Name", "USALS", "Position", "Lnb_Index"}},
        {"transponders",
         db.TrTable,
         {"Code", "N", "NetName", "Freq", "Sr", "OrgNetId", "TsId", "SatIdx", "NameIndex", "Polar", "EchoEit",
          "BellEit", "ResBit", "Used"}},
        {"services",
         db.ServiceTable,
         {"Code",      "N",          "TypCh",     "Name",        "CodePage",  "SvcId",    "LogicalChNum", "PmtPid",
          "PcrPid",    "VideoPid",   "AudioPid",  "IsAc3",       "AudioAuto", "AudioRes", "NameIndex",    "TpIdx",
          "FavIdx",    "CaSystemId", "CaSystem",  "CurCaSystem", "TunerNum",  "IsSkip",   "IsCas",        "IsLock",
          "IsRenamed", "IsEitAvail", "SoundMode", "SoundLevel",  "MarkBit",   "DelCheck", "ResBit",       "SatIdx"}},
        {"groups", db.GroupFavTable, {"Code", "N", "Name"}},
        {"favourites", db.FavTable, {"Code", "N", "GroupFav_Code", "Service_Code", "TypCh"}},
        {"timers",
         db.AlarmTable,
         {"Code", "STime", "ETime", "LongTime", "SDate", "alarmDays", "alarmType", "alarmSvcType", "alarmMode",
          "SvcIdx"}},
    };
}

} // namespace cli

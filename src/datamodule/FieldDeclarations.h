/*
 * Each list below is an X-macro: a caller defines X(handle, name, kind, facts) and the list
 * expands it once per field. The facts are pasted after FieldBuilder(name, kind), so each begins
 * with a dot, and a fact naming a new lookup list needs a schema-function parameter of that name.
 * Lookup and Calculated fields have neither .bits nor .json, so they get no record width and no
 * JSON key. In each table the .json positions run from 0 without gaps, though not always in field
 * order. USALS, the only Float, is the only field with .signedBits.
 */
#pragma once
// Every field of the seven data tables, declared once, in the table's field order:
//   X(handle, "Name", Kind, facts)
// `facts` is a chain of FieldBuilder calls: how the grid shows the field and, for a
// stored field, its width in the record (.bits / .signedBits), a narrower range
// where the receiver allows less (.range), and its place among the JSON keys (.json).
// From these lines come the table definitions (ChannelSchema), the typed handles
// (TableFields), the width of each record layout entry and the JSON key lists;
// the checks of every door read the range from the table definition.
//
// The facts are expanded only in ChannelSchema.cpp, so they may name what is in
// scope there: the lookup lists a schema function is given and the captions.

// clang-format off

#define CE_SATELLITE_FIELDS(X) \
    X(code,     "Code",      AutoInc, .hidden().label("N").json(0)) \
    X(n,        "N",         Integer, .width(6).centred().json(1)) \
    X(name,     "Name",      Text,    .size(32).width(27).json(2)) \
    X(usals,    "USALS",     Float,   .width(10).signedBits(16, 10).json(3)) \
    X(position, "Position",  Integer, .hidden().bits(16).json(4)) \
    X(lnbIndex, "Lnb_Index", Integer, .hidden().bits(8).json(5))

// The .bits widths add to 120: eight 8-bit fields, the three 16-bit frequencies, and LnbPower,
// V12, Kh22, Positioner, Used and ResBit sharing 8 between them. Diseqc10Name and Diseqc11Name
// come before their key fields Diseqc10 and Diseqc11 and look them up in the lists lnbFields is
// given. Positioner and ResBit, at 2 bits, hold 0..3. In labels such as "Freq\\Single" the doubled
// backslash is one backslash in the caption.
#define CE_LNB_FIELDS(X) \
    X(code,          "Code",          AutoInc, .hidden().label("N").json(0)) \
    X(n,             "N",             Integer, .width(3).centred().json(1)) \
    X(type,          "Type",          Integer, .hidden().label("type").bits(8).json(2)) \
    X(resByte,       "ResByte",       Integer, .hidden().bits(8).json(3)) \
    X(freq,          "Freq",          Integer, .width(5).label("Freq\\Single").bits(16).json(4)) \
    X(lowFreq,       "LowFreq",       Integer, .width(10).label("LowFreq\\Universal").bits(16).json(5)) \
    X(highFreq,      "HighFreq",      Integer, .width(4).label("HighFreq\\Universal").bits(16).json(6)) \
    X(diseqc10Name,  "Diseqc10Name",  Lookup,  .size(10).width(6).label("Diseqc 1.0 ").lookup("Diseqc10", diseqc10)) \
    X(diseqc11Name,  "Diseqc11Name",  Lookup,  .size(10).width(6).label("Diseqc 1.1").lookup("Diseqc11", diseqc11)) \
    X(diseqc10,      "Diseqc10",      Integer, .hidden().bits(8).json(7)) \
    X(diseqc11,      "Diseqc11",      Integer, .hidden().bits(8).json(8)) \
    X(legacy,        "Legacy",        Integer, .hidden().bits(8).json(9)) \
    X(skewHor,       "SkewHor",       Integer, .hidden().bits(8).json(10)) \
    X(skewVer,       "SkewVer",       Integer, .hidden().bits(8).json(11)) \
    X(lnbPower,      "LnbPower",      Boolean, .width(5).bits(1).json(12)) \
    X(v12,           "V12",           Boolean, .width(3).bits(1).json(13)) \
    X(kh22,          "Kh22",          Boolean, .width(4).bits(1).json(14)) \
    X(positioner,    "Positioner",    Integer, .hidden().bits(2).json(15)) \
    X(used,          "Used",          Boolean, .width(3).bits(1).json(16)) \
    X(resBit,        "ResBit",        Integer, .hidden().bits(2).json(17)) \
    X(positionerIdx, "PositionerIdx", Integer, .hidden().bits(8).json(18))

// Six 16-bit fields take 96 bits and Polar, EchoEit, BellEit and ResBit share 16 more (1 + 1 + 2 +
// 12), 112 in all. Polar_Lookup, of size 1, looks Polar up in polarNames and is the grid's "Polar"
// column while Polar itself stays hidden. SatName is calculated as text, so Field::value hands it
// out as a QByteArray. Used has the last JSON key, 13, but no record width.
#define CE_TRANSPONDER_FIELDS(X) \
    X(code,        "Code",         AutoInc,    .hidden().json(0)) \
    X(n,           "N",            Integer,    .width(3).centred().json(1)) \
    X(netName,     "NetName",      Text,       .size(32).width(5).json(2)) \
    X(freq,        "Freq",         Integer,    .width(5).bits(16).json(3)) \
    X(sr,          "Sr",           Integer,    .width(4).bits(16).json(4)) \
    X(orgNetId,    "OrgNetId",     Integer,    .hidden().bits(16).json(5)) \
    X(tsId,        "TsId",         Integer,    .width(4).bits(16).json(6)) \
    X(satIdx,      "SatIdx",       Integer,    .hidden().bits(16).json(7)) \
    X(nameIndex,   "NameIndex",    Integer,    .hidden().bits(16).json(8)) \
    X(polar,       "Polar",        Integer,    .hidden().bits(1).json(9)) \
    X(echoEit,     "EchoEit",      Integer,    .hidden().bits(1).json(10)) \
    X(bellEit,     "BellEit",      Integer,    .hidden().bits(2).json(11)) \
    X(resBit,      "ResBit",       Integer,    .hidden().bits(12).json(12)) \
    X(polarLookup, "Polar_Lookup", Lookup,     .size(1).width(4).label("Polar").lookup("Polar", polarNames)) \
    X(satName,     "SatName",      Calculated, .size(32).width(7).calculated(K::Text)) \
    X(used,        "Used",         Boolean,    .hidden().json(13))

#define CE_SERVICE_FIELDS(X) \
    X(code,         "Code",         AutoInc,    .hidden().json(0)) \
    X(n,            "N",            Integer,    .width(4).centred().json(1)) \
    X(logicalChNum, "LogicalChNum", Integer,    .hidden().label("N").bits(16).json(6)) \
    X(codePage,     "CodePage",     Integer,    .hidden().range(0, MaxCodePageSelector).json(4)) \
    X(name,         "Name",         Text,       .size(32).width(8).json(3)) \
    X(svcId,        "SvcId",        Integer,    .width(5).bits(16).json(5)) \
    X(pmtPid,       "PmtPid",       Integer,    .width(6).bits(16).json(7)) \
    X(pcrPid,       "PcrPid",       Integer,    .width(5).bits(16).json(8)) \
    X(videoPid,     "VideoPid",     Integer,    .width(7).bits(16).json(9)) \
    X(audioPid,     "AudioPid",     Integer,    .width(6).bits(13).json(10)) \
    X(satName,      "SatName",      Calculated, .size(32).width(8).calculated(K::Text)) \
    X(tpName,       "TpName",       Calculated, .width(7).calculated(K::Integer)) \
    X(isAc3,        "IsAc3",        Boolean,    .hidden().label("Ac3").bits(1).json(11)) \
    X(audioAuto,    "AudioAuto",    Integer,    .hidden().bits(1).json(12)) \
    X(audioRes,     "AudioRes",     Integer,    .hidden().bits(1).json(13)) \
    X(nameIndex,    "NameIndex",    Integer,    .hidden().bits(16).json(14)) \
    X(tpIdx,        "TpIdx",        Integer,    .hidden().bits(16).json(15)) \
    X(favIdx,       "FavIdx",       Integer,    .hidden().bits(32).json(16)) \
    X(caSystemId,   "CaSystemId",   Integer,    .hidden().bits(32).json(17)) \
    X(curCaSystem,  "CurCaSystem",  Integer,    .hidden().bits(16).json(19)) \
    X(tunerNum,     "TunerNum",     Integer,    .hidden().bits(2).json(20)) \
    X(isSkip,       "IsSkip",       Boolean,    .hidden().label("Skip").bits(1).json(21)) \
    X(isCas,        "IsCas",        Boolean,    .hidden().label("Cas").bits(1).json(22)) \
    X(isLock,       "IsLock",       Boolean,    .hidden().label("Lock").bits(1).json(23)) \
    X(isRenamed,    "IsRenamed",    Integer,    .hidden().bits(1).json(24)) \
    X(isEitAvail,   "IsEitAvail",   Integer,    .hidden().bits(2).json(25)) \
    X(soundMode,    "SoundMode",    Integer,    .hidden().bits(3).json(26)) \
    X(soundLevel,   "SoundLevel",   Integer,    .hidden().bits(2).json(27)) \
    X(markBit,      "MarkBit",      Integer,    .hidden().bits(1).json(28)) \
    X(delCheck,     "DelCheck",     Integer,    .hidden().bits(1).json(29)) \
    X(resBit,       "ResBit",       Integer,    .hidden().bits(16).json(30)) \
    X(typCh,        "TypCh",        Integer,    .hidden().range(RadioChannel, TvChannel).json(2)) \
    X(satIdx,       "SatIdx",       Integer,    .hidden().json(31)) \
    X(caSystem,     "CaSystem",     Text,       .size(10).width(7).json(18))

// N may hold 1..FavouriteGroupCount, that is 1..16; no field here has .bits, and Name has size
// 127.
#define CE_GROUP_FAV_FIELDS(X) \
    X(code, "Code", AutoInc, .hidden().json(0)) \
    X(n,    "N",    Integer, .centred().range(1, FavouriteGroupCount).json(1)) \
    X(name, "Name", Text,    .size(127).json(2))

// No field here is hidden and none has .bits. SeviceName looks Service_Code up in the services
// list favFields is given. SatName is a plain Text field with no .json, the only field outside the
// Lookup and Calculated kinds without a JSON key.
#define CE_FAV_FIELDS(X) \
    X(code,         "Code",          AutoInc, .width(10).json(0)) \
    X(n,            "N",             Integer, .centred().json(1)) \
    X(groupFavCode, "GroupFav_Code", Integer, .width(16).json(2)) \
    X(serviceCode,  "Service_Code",  Integer, .width(20).json(3)) \
    X(typCh,        "TypCh",         Integer, .json(4)) \
    X(seviceName,   "SeviceName",    Lookup,  .size(32).label("Sevice Name").lookup("Service_Code", services)) \
    X(satName,      "SatName",       Text,    .size(32))

// STime, ETime, LongTime and SDate use TimeMask or DateMask, take Russian captions through
// caption(), and have JSON keys but no record width. alarmDaysName is a calculated text of size 50
// beside the 8-bit alarmDays. Each lookup reads one member of l: alarmType, channelMode (keyed by
// alarmSvcType), alarmMode, and services (keyed by SvcIdx). alarmType and alarmTypeName share
// TypeCaption, as alarmMode and alarmModeName share ModeCaption. alarmMode's 4 bits hold its
// TimerMode values 0..3.
#define CE_ALARM_FIELDS(X) \
    X(code,          "Code",          AutoInc,    .hidden().json(0)) \
    X(sTime,         "STime",         Time,       .mask(TimeMask).label(caption(StartTimeCaption)).json(1)) \
    X(eTime,         "ETime",         Time,       .mask(TimeMask).label(caption(EndTimeCaption)).json(2)) \
    X(longTime,      "LongTime",      Time,       .mask(TimeMask).label(caption(DurationCaption)).json(3)) \
    X(sDate,         "SDate",         Date,       .mask(DateMask).label(caption(StartDateCaption)).json(4)) \
    X(alarmDays,     "alarmDays",     Integer,    .hidden().bits(8).json(5)) \
    X(alarmDaysName, "alarmDaysName", Calculated, .size(50).calculated(K::Text).label(caption(WeekdaysCaption))) \
    X(alarmType,     "alarmType",     Integer,    .hidden().label(caption(TypeCaption)).bits(8).json(6)) \
    X(alarmTypeName, "alarmTypeName", Lookup,     .size(10).label(caption(TypeCaption)).lookup("alarmType", l.alarmType)) \
    X(alarmSvcType,  "alarmSvcType",  Integer,    .hidden().range(RadioChannel, TvChannel).json(7)) \
    X(svcTypeName,   "SvcTypeName",   Lookup,     .size(10).lookup("alarmSvcType", l.channelMode)) \
    X(alarmMode,     "alarmMode",     Integer,    .hidden().label(caption(ModeCaption)).bits(4).json(8)) \
    X(alarmModeName, "alarmModeName", Lookup,     .size(20).label(caption(ModeCaption)).lookup("alarmMode", l.alarmMode)) \
    X(svcIdx,        "SvcIdx",        Integer,    .hidden().json(9)) \
    X(svcName,       "SvcName",       Lookup,     .size(32).label(caption(ChannelCaption)).lookup("SvcIdx", l.services))

// clang-format on

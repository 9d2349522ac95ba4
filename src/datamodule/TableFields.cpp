#include "datamodule/TableFields.h"

namespace dm {

SatelliteFields::SatelliteFields(MemTable& t)
    : code(t.field("Code")), n(t.field("N")), name(t.field("Name")), usals(t.field("USALS")),
      position(t.field("Position")), lnbIndex(t.field("Lnb_Index"))
{
}

LnbFields::LnbFields(MemTable& t)
    : code(t.field("Code")), n(t.field("N")), type(t.field("Type")), resByte(t.field("ResByte")), freq(t.field("Freq")),
      lowFreq(t.field("LowFreq")), highFreq(t.field("HighFreq")), diseqc10Name(t.field("Diseqc10Name")),
      diseqc11Name(t.field("Diseqc11Name")), diseqc10(t.field("Diseqc10")), diseqc11(t.field("Diseqc11")),
      legacy(t.field("Legacy")), skewHor(t.field("SkewHor")), skewVer(t.field("SkewVer")),
      lnbPower(t.field("LnbPower")), v12(t.field("V12")), kh22(t.field("Kh22")), positioner(t.field("Positioner")),
      used(t.field("Used")), resBit(t.field("ResBit")), positionerIdx(t.field("PositionerIdx"))
{
}

TransponderFields::TransponderFields(MemTable& t)
    : code(t.field("Code")), n(t.field("N")), netName(t.field("NetName")), freq(t.field("Freq")), sr(t.field("Sr")),
      orgNetId(t.field("OrgNetId")), tsId(t.field("TsId")), satIdx(t.field("SatIdx")), nameIndex(t.field("NameIndex")),
      polar(t.field("Polar")), echoEit(t.field("EchoEit")), bellEit(t.field("BellEit")), resBit(t.field("ResBit")),
      polarLookup(t.field("Polar_Lookup")), satName(t.field("SatName")), used(t.field("Used"))
{
}

ServiceFields::ServiceFields(MemTable& t)
    : code(t.field("Code")), n(t.field("N")), logicalChNum(t.field("LogicalChNum")), codePage(t.field("CodePage")),
      name(t.field("Name")), svcId(t.field("SvcId")), pmtPid(t.field("PmtPid")), pcrPid(t.field("PcrPid")),
      videoPid(t.field("VideoPid")), audioPid(t.field("AudioPid")), satName(t.field("SatName")),
      tpName(t.field("TpName")), isAc3(t.field("IsAc3")), audioAuto(t.field("AudioAuto")),
      audioRes(t.field("AudioRes")), nameIndex(t.field("NameIndex")), tpIdx(t.field("TpIdx")),
      favIdx(t.field("FavIdx")), caSystemId(t.field("CaSystemId")), curCaSystem(t.field("CurCaSystem")),
      tunerNum(t.field("TunerNum")), isSkip(t.field("IsSkip")), isCas(t.field("IsCas")), isLock(t.field("IsLock")),
      isRenamed(t.field("IsRenamed")), isEitAvail(t.field("IsEitAvail")), soundMode(t.field("SoundMode")),
      soundLevel(t.field("SoundLevel")), markBit(t.field("MarkBit")), delCheck(t.field("DelCheck")),
      resBit(t.field("ResBit")), typCh(t.field("TypCh")), satIdx(t.field("SatIdx")), caSystem(t.field("CaSystem"))
{
}

GroupFavFields::GroupFavFields(MemTable& t) : code(t.field("Code")), n(t.field("N")), name(t.field("Name")) {}

FavFields::FavFields(MemTable& t)
    : code(t.field("Code")), n(t.field("N")), groupFavCode(t.field("GroupFav_Code")),
      serviceCode(t.field("Service_Code")), typCh(t.field("TypCh")), seviceName(t.field("SeviceName")),
      satName(t.field("SatName"))
{
}

AlarmFields::AlarmFields(MemTable& t)
    : code(t.field("Code")), sTime(t.field("STime")), eTime(t.field("ETime")), longTime(t.field("LongTime")),
      sDate(t.field("SDate")), alarmDays(t.field("alarmDays")), alarmDaysName(t.field("alarmDaysName")),
      alarmType(t.field("alarmType")), alarmTypeName(t.field("alarmTypeName")), alarmSvcType(t.field("alarmSvcType")),
      svcTypeName(t.field("SvcTypeName")), alarmMode(t.field("alarmMode")), alarmModeName(t.field("alarmModeName")),
      svcIdx(t.field("SvcIdx")), svcName(t.field("SvcName"))
{
}

} // namespace dm

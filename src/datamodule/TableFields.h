#pragma once
// Handles on the fields of the seven data tables, resolved once when the database
// is built: `db.service.tpIdx.asInteger()` reads the active record's TpIdx, and a
// misspelt field does not compile. Members follow the tables' field order.

#include "datamodule/MemTable.h"

namespace dm {

// SatelliteTable
struct SatelliteFields {
    explicit SatelliteFields(MemTable& table);
    Field code;
    Field n;
    Field name;
    Field usals;
    Field position;
    Field lnbIndex;
};

// LnbTable
struct LnbFields {
    explicit LnbFields(MemTable& table);
    Field code;
    Field n;
    Field type;
    Field resByte;
    Field freq;
    Field lowFreq;
    Field highFreq;
    Field diseqc10Name;
    Field diseqc11Name;
    Field diseqc10;
    Field diseqc11;
    Field legacy;
    Field skewHor;
    Field skewVer;
    Field lnbPower;
    Field v12;
    Field kh22;
    Field positioner;
    Field used;
    Field resBit;
    Field positionerIdx;
};

// TrTable
struct TransponderFields {
    explicit TransponderFields(MemTable& table);
    Field code;
    Field n;
    Field netName;
    Field freq;
    Field sr;
    Field orgNetId;
    Field tsId;
    Field satIdx;
    Field nameIndex;
    Field polar;
    Field echoEit;
    Field bellEit;
    Field resBit;
    Field polarLookup;
    Field satName;
    Field used;
};

// ServiceTable
struct ServiceFields {
    explicit ServiceFields(MemTable& table);
    Field code;
    Field n;
    Field logicalChNum;
    Field codePage;
    Field name;
    Field svcId;
    Field pmtPid;
    Field pcrPid;
    Field videoPid;
    Field audioPid;
    Field satName;
    Field tpName;
    Field isAc3;
    Field audioAuto;
    Field audioRes;
    Field nameIndex;
    Field tpIdx;
    Field favIdx;
    Field caSystemId;
    Field curCaSystem;
    Field tunerNum;
    Field isSkip;
    Field isCas;
    Field isLock;
    Field isRenamed;
    Field isEitAvail;
    Field soundMode;
    Field soundLevel;
    Field markBit;
    Field delCheck;
    Field resBit;
    Field typCh;
    Field satIdx;
    Field caSystem;
};

// GroupFavTable
struct GroupFavFields {
    explicit GroupFavFields(MemTable& table);
    Field code;
    Field n;
    Field name;
};

// FavTable
struct FavFields {
    explicit FavFields(MemTable& table);
    Field code;
    Field n;
    Field groupFavCode;
    Field serviceCode;
    Field typCh;
    Field seviceName;
    Field satName;
};

// AlarmTable
struct AlarmFields {
    explicit AlarmFields(MemTable& table);
    Field code;
    Field sTime;
    Field eTime;
    Field longTime;
    Field sDate;
    Field alarmDays;
    Field alarmDaysName;
    Field alarmType;
    Field alarmTypeName;
    Field alarmSvcType;
    Field svcTypeName;
    Field alarmMode;
    Field alarmModeName;
    Field svcIdx;
    Field svcName;
};

} // namespace dm

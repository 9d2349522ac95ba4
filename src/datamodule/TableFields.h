#pragma once
// Handles on the fields of the seven data tables, resolved once when the database
// is built: `db.service.tpIdx.asInteger()` reads the active record's TpIdx, and a
// misspelt field does not compile. The members come from the field declarations,
// in the tables' field order.

#include "datamodule/FieldDeclarations.h"
#include "tableengine/MemTable.h"

#define CE_FIELD_HANDLE(handle, name, kind, facts) Field handle{nullptr, -1};

namespace dm {

// SatelliteTable
struct SatelliteFields {
    explicit SatelliteFields(MemTable& table);
    CE_SATELLITE_FIELDS(CE_FIELD_HANDLE)
};

// LnbTable
struct LnbFields {
    explicit LnbFields(MemTable& table);
    CE_LNB_FIELDS(CE_FIELD_HANDLE)
};

// TrTable
struct TransponderFields {
    explicit TransponderFields(MemTable& table);
    CE_TRANSPONDER_FIELDS(CE_FIELD_HANDLE)
};

// ServiceTable
struct ServiceFields {
    explicit ServiceFields(MemTable& table);
    CE_SERVICE_FIELDS(CE_FIELD_HANDLE)
};

// GroupFavTable
struct GroupFavFields {
    explicit GroupFavFields(MemTable& table);
    CE_GROUP_FAV_FIELDS(CE_FIELD_HANDLE)
};

// FavTable
struct FavFields {
    explicit FavFields(MemTable& table);
    CE_FAV_FIELDS(CE_FIELD_HANDLE)
};

// AlarmTable
struct AlarmFields {
    explicit AlarmFields(MemTable& table);
    CE_ALARM_FIELDS(CE_FIELD_HANDLE)
};

} // namespace dm

#undef CE_FIELD_HANDLE

/*
 * Binds each handle struct to its table by expanding that table's field-declaration macro with
 * CE_FIELD_BIND, so every handle is set to table.field(name) in declaration order.
 */
#include "datamodule/TableFields.h"

// Only the handle and the name are used here; kind and facts are ignored.
#define CE_FIELD_BIND(handle, name, kind, facts) handle = table.field(name);

namespace dm {

// clang-format off
SatelliteFields::SatelliteFields(MemTable& table)
{
    CE_SATELLITE_FIELDS(CE_FIELD_BIND)
}

LnbFields::LnbFields(MemTable& table)
{
    CE_LNB_FIELDS(CE_FIELD_BIND)
}

TransponderFields::TransponderFields(MemTable& table)
{
    CE_TRANSPONDER_FIELDS(CE_FIELD_BIND)
}

ServiceFields::ServiceFields(MemTable& table)
{
    CE_SERVICE_FIELDS(CE_FIELD_BIND)
}

GroupFavFields::GroupFavFields(MemTable& table)
{
    CE_GROUP_FAV_FIELDS(CE_FIELD_BIND)
}

FavFields::FavFields(MemTable& table)
{
    CE_FAV_FIELDS(CE_FIELD_BIND)
}

AlarmFields::AlarmFields(MemTable& table)
{
    CE_ALARM_FIELDS(CE_FIELD_BIND)
}
// clang-format on

} // namespace dm

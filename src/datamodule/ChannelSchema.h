#pragma once
// The fields of the channel database tables, in the order the grids show them.

#include "tableengine/FieldDef.h"

#include <vector>

namespace dm::ChannelSchema {

std::vector<FieldDef> satelliteFields();
std::vector<FieldDef> lnbFields(const MemTable* diseqc10, const MemTable* diseqc11);
std::vector<FieldDef> transponderFields(const MemTable* polarNames);
std::vector<FieldDef> serviceFields();
std::vector<FieldDef> groupFavFields();
std::vector<FieldDef> favFields(const MemTable* services);
struct AlarmLookups {
    const MemTable* alarmType;
    const MemTable* channelMode;
    const MemTable* alarmMode;
    const MemTable* services;
};
std::vector<FieldDef> alarmFields(const AlarmLookups& lookups);
// A lookup list: `Code` and a `Name` of at most `nameSize` characters.
std::vector<FieldDef> lookupListFields(int nameSize);

} // namespace dm::ChannelSchema

/*
 * Builds the field definitions of each channel table by expanding the lists of FieldDeclarations.h
 * through CE_FIELD_DEF, one FieldDef per field. Each schema function's parameters are the lookup
 * lists its facts name, so their names must match the names used in the declarations.
 */
#include "datamodule/ChannelSchema.h"

#include "datamodule/DomainValues.h"
#include "datamodule/FieldDeclarations.h"
#include "tableengine/FieldBuilder.h"

namespace dm::ChannelSchema {

namespace {
using K = FieldKind;
using B = FieldBuilder;
// Edit masks for the alarm table's STime, ETime and LongTime fields and its SDate field.
const QString TimeMask = QStringLiteral("!90:00;1;_");
const QString DateMask = QStringLiteral("!99/99/00;1;_");

// The Russian titles of the timer columns are the window's captions; it shows them translated.
const char* const StartTimeCaption = QT_TRANSLATE_NOOP("Caption", "Время начала");
const char* const EndTimeCaption = QT_TRANSLATE_NOOP("Caption", "Время конца");
const char* const DurationCaption = QT_TRANSLATE_NOOP("Caption", "Длит.");
const char* const StartDateCaption = QT_TRANSLATE_NOOP("Caption", "Дата начала");
const char* const WeekdaysCaption = QT_TRANSLATE_NOOP("Caption", "Дни недели");
const char* const TypeCaption = QT_TRANSLATE_NOOP("Caption", "Тип");
const char* const ModeCaption = QT_TRANSLATE_NOOP("Caption", "Режим");
const char* const ChannelCaption = QT_TRANSLATE_NOOP("Caption", "Канал");

// Turns a caption's UTF-8 source text into a QString without translating it; QT_TRANSLATE_NOOP
// only marks the text for extraction and leaves it unchanged.
QString caption(const char* text)
{
    return QString::fromUtf8(text);
}
} // namespace

// One FieldDef per declared field; the facts may name the lookup lists given to the function.
#define CE_FIELD_DEF(handle, name, kind, facts) FieldDef(B(name, K::kind) facts),

std::vector<FieldDef> satelliteFields()
{
    return {CE_SATELLITE_FIELDS(CE_FIELD_DEF)};
}

std::vector<FieldDef> lnbFields(const MemTable* diseqc10, const MemTable* diseqc11)
{
    return {CE_LNB_FIELDS(CE_FIELD_DEF)};
}

std::vector<FieldDef> transponderFields(const MemTable* polarNames)
{
    return {CE_TRANSPONDER_FIELDS(CE_FIELD_DEF)};
}

std::vector<FieldDef> serviceFields()
{
    return {CE_SERVICE_FIELDS(CE_FIELD_DEF)};
}

std::vector<FieldDef> groupFavFields()
{
    return {CE_GROUP_FAV_FIELDS(CE_FIELD_DEF)};
}

std::vector<FieldDef> favFields(const MemTable* services)
{
    return {CE_FAV_FIELDS(CE_FIELD_DEF)};
}

// The alarm facts read l.alarmType, l.channelMode, l.alarmMode and l.services, so the parameter
// must keep the name l.
std::vector<FieldDef> alarmFields(const AlarmLookups& l)
{
    return {CE_ALARM_FIELDS(CE_FIELD_DEF)};
}

#undef CE_FIELD_DEF

// Built without the macro; Code here is a plain Integer, not AutoInc as in the data tables.
std::vector<FieldDef> lookupListFields(int nameSize)
{
    return {
        B("Code", K::Integer),
        B("Name", K::Text, nameSize),
    };
}

} // namespace dm::ChannelSchema

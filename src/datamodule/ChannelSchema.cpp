#include "datamodule/ChannelSchema.h"

#include "datamodule/FieldBuilder.h"

namespace dm::ChannelSchema {

namespace {
using K = FieldKind;
using B = FieldBuilder;
const QString TimeMask = QStringLiteral("!90:00;1;_");
const QString DateMask = QStringLiteral("!99/99/00;1;_");
} // namespace

std::vector<FieldDef> satelliteFields()
{
    return {
        B("Code", K::AutoInc).hidden().label("N"), B("N", K::Integer).width(6).centred(),
        B("Name", K::Text, 32).width(27),          B("USALS", K::Float).width(10),
        B("Position", K::Integer).hidden(),        B("Lnb_Index", K::Integer).hidden(),
    };
}

std::vector<FieldDef> lnbFields(const MemTable* diseqc10, const MemTable* diseqc11)
{
    return {
        B("Code", K::AutoInc).hidden().label("N"),
        B("N", K::Integer).width(3).centred(),
        B("Type", K::Integer).hidden().label("type"),
        B("ResByte", K::Integer).hidden(),
        B("Freq", K::Integer).width(5).label("Freq\\Single"),
        B("LowFreq", K::Integer).width(10).label("LowFreq\\Universal"),
        B("HighFreq", K::Integer).width(4).label("HighFreq\\Universal"),
        B("Diseqc10Name", K::Lookup, 10).width(6).label("Diseqc 1.0 ").lookup("Diseqc10", diseqc10),
        B("Diseqc11Name", K::Lookup, 10).width(6).label("Diseqc 1.1").lookup("Diseqc11", diseqc11),
        B("Diseqc10", K::Integer).hidden(),
        B("Diseqc11", K::Integer).hidden(),
        B("Legacy", K::Integer).hidden(),
        B("SkewHor", K::Integer).hidden(),
        B("SkewVer", K::Integer).hidden(),
        B("LnbPower", K::Boolean).width(5),
        B("V12", K::Boolean).width(3),
        B("Kh22", K::Boolean).width(4),
        B("Positioner", K::Integer).hidden(),
        B("Used", K::Boolean).width(3),
        B("ResBit", K::Integer).hidden(),
        B("PositionerIdx", K::Integer).hidden(),
    };
}

std::vector<FieldDef> transponderFields(const MemTable* polarNames)
{
    return {
        B("Code", K::AutoInc).hidden(),
        B("N", K::Integer).width(3).centred(),
        B("NetName", K::Text, 32).width(5),
        B("Freq", K::Integer).width(5),
        B("Sr", K::Integer).width(4),
        B("OrgNetId", K::Integer).hidden(),
        B("TsId", K::Integer).width(4),
        B("SatIdx", K::Integer).hidden(),
        B("NameIndex", K::Integer).hidden(),
        B("Polar", K::Integer).hidden(),
        B("EchoEit", K::Integer).hidden(),
        B("BellEit", K::Integer).hidden(),
        B("ResBit", K::Integer).hidden(),
        B("Polar_Lookup", K::Lookup, 1).width(4).label("Polar").lookup("Polar", polarNames),
        B("SatName", K::Calculated, 32).width(7).calculated(K::Text),
        B("Used", K::Boolean).hidden(),
    };
}

std::vector<FieldDef> serviceFields()
{
    return {
        B("Code", K::AutoInc).hidden(),
        B("N", K::Integer).width(4).centred(),
        B("LogicalChNum", K::Integer).hidden().label("N"),
        B("CodePage", K::Integer).hidden(),
        B("Name", K::Text, 32).width(8),
        B("SvcId", K::Integer).width(5),
        B("PmtPid", K::Integer).width(6),
        B("PcrPid", K::Integer).width(5),
        B("VideoPid", K::Integer).width(7),
        B("AudioPid", K::Integer).width(6),
        B("SatName", K::Calculated, 32).width(8).calculated(K::Text),
        B("TpName", K::Calculated).width(7).calculated(K::Integer),
        B("IsAc3", K::Boolean).hidden().label("Ac3"),
        B("AudioAuto", K::Integer).hidden(),
        B("AudioRes", K::Integer).hidden(),
        B("NameIndex", K::Integer).hidden(),
        B("TpIdx", K::Integer).hidden(),
        B("FavIdx", K::Integer).hidden(),
        B("CaSystemId", K::Integer).hidden(),
        B("CurCaSystem", K::Integer).hidden(),
        B("TunerNum", K::Integer).hidden(),
        B("IsSkip", K::Boolean).hidden().label("Skip"),
        B("IsCas", K::Boolean).hidden().label("Cas"),
        B("IsLock", K::Boolean).hidden().label("Lock"),
        B("IsRenamed", K::Integer).hidden(),
        B("IsEitAvail", K::Integer).hidden(),
        B("SoundMode", K::Integer).hidden(),
        B("SoundLevel", K::Integer).hidden(),
        B("MarkBit", K::Integer).hidden(),
        B("DelCheck", K::Integer).hidden(),
        B("ResBit", K::Integer).hidden(),
        B("TypCh", K::Integer).hidden(),
        B("SatIdx", K::Integer).hidden(),
        B("CaSystem", K::Text, 10).width(7),
    };
}

std::vector<FieldDef> groupFavFields()
{
    return {
        B("Code", K::AutoInc).hidden(),
        B("N", K::Integer).centred(),
        B("Name", K::Text, 127),
    };
}

std::vector<FieldDef> favFields(const MemTable* services)
{
    return {
        B("Code", K::AutoInc).width(10),
        B("N", K::Integer).centred(),
        B("GroupFav_Code", K::Integer).width(16),
        B("Service_Code", K::Integer).width(20),
        B("TypCh", K::Integer),
        B("SeviceName", K::Lookup, 32).label("Sevice Name").lookup("Service_Code", services),
        B("SatName", K::Text, 32),
    };
}

// The Russian titles are the window's captions; it shows them translated.
std::vector<FieldDef> alarmFields(const AlarmLookups& l)
{
    return {
        B("Code", K::AutoInc).hidden(),
        B("STime", K::Time).mask(TimeMask).label(QString::fromUtf8(QT_TRANSLATE_NOOP("Caption", "Время начала"))),
        B("ETime", K::Time).mask(TimeMask).label(QString::fromUtf8(QT_TRANSLATE_NOOP("Caption", "Время конца"))),
        B("LongTime", K::Time).mask(TimeMask).label(QString::fromUtf8(QT_TRANSLATE_NOOP("Caption", "Длит."))),
        B("SDate", K::Date).mask(DateMask).label(QString::fromUtf8(QT_TRANSLATE_NOOP("Caption", "Дата начала"))),
        B("alarmDays", K::Integer).hidden(),
        B("alarmDaysName", K::Calculated, 50)
            .calculated(K::Text)
            .label(QString::fromUtf8(QT_TRANSLATE_NOOP("Caption", "Дни недели"))),
        B("alarmType", K::Integer).hidden().label(QString::fromUtf8(QT_TRANSLATE_NOOP("Caption", "Тип"))),
        B("alarmTypeName", K::Lookup, 10)
            .label(QString::fromUtf8(QT_TRANSLATE_NOOP("Caption", "Тип")))
            .lookup("alarmType", l.alarmType),
        B("alarmSvcType", K::Integer).hidden(),
        B("SvcTypeName", K::Lookup, 10).lookup("alarmSvcType", l.channelMode),
        B("alarmMode", K::Integer).hidden().label(QString::fromUtf8(QT_TRANSLATE_NOOP("Caption", "Режим"))),
        B("alarmModeName", K::Lookup, 20)
            .label(QString::fromUtf8(QT_TRANSLATE_NOOP("Caption", "Режим")))
            .lookup("alarmMode", l.alarmMode),
        B("SvcIdx", K::Integer).hidden(),
        B("SvcName", K::Lookup, 32)
            .label(QString::fromUtf8(QT_TRANSLATE_NOOP("Caption", "Канал")))
            .lookup("SvcIdx", l.services),
    };
}

std::vector<FieldDef> lookupListFields(int nameSize)
{
    return {
        B("Code", K::Integer),
        B("Name", K::Text, nameSize),
    };
}

} // namespace dm::ChannelSchema

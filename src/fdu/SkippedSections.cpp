#include "fdu/SkippedSections.h"

#include "fdu/FduFormat.h"

#include <QStringList>

namespace fdu {

using namespace format;

namespace {

// A section counts as loaded when its reader took it, also with a remark
// ("loaded, but 70 timers are more than 64").
bool loaded(const SectionReport& section)
{
    return section.Status.startsWith(QLatin1String("loaded"));
}

QString hexId(uint32_t id)
{
    return QStringLiteral("%1").arg(id, 8, 16, QLatin1Char('0')).toUpper();
}

} // namespace

SkippedSections skippedSections(const CFdu& file)
{
    SkippedSections out;
    const QList<SectionReport>& report = file.LoadReport;
    if (report.isEmpty())
        return out;
    // A directory at 1024 that loaded stands for the sections it lists;
    // otherwise the first section is the whole file.
    const bool listed = report.first().Id == Id::Directory && loaded(report.first());
    for (const SectionReport& section : report) {
        if (listed && section.Depth == 0)
            continue;
        ++out.total;
        if (!loaded(section))
            out.skipped.append(section);
    }
    return out;
}

SectionName sectionName(uint32_t id)
{
    switch (id) {
    case Id::Directory: return {QStringLiteral("directory"), QStringLiteral("каталог")};
    case Id::Version: return {QStringLiteral("version"), QStringLiteral("версия")};
    case Id::Lnbs: return {QStringLiteral("LNBs"), QStringLiteral("конвертеры")};
    case Id::Satellites: return {QStringLiteral("satellites"), QStringLiteral("спутники")};
    case Id::Transponders:
    case Id::Transponders2:
    case Id::Transponders3: return {QStringLiteral("transponders"), QStringLiteral("транспондеры")};
    case Id::TvServices: return {QStringLiteral("TV channels"), QStringLiteral("ТВ каналы")};
    case Id::RadioServices: return {QStringLiteral("radio channels"), QStringLiteral("радиоканалы")};
    case Id::ServiceNames: return {QStringLiteral("channel names"), QStringLiteral("названия каналов")};
    case Id::NetworkNames: return {QStringLiteral("transponder names"), QStringLiteral("названия транспондеров")};
    case Id::StoredBlock: return {QStringLiteral("stored block"), QStringLiteral("служебный блок")};
    case Id::Timers: return {QStringLiteral("timers"), QStringLiteral("таймеры")};
    case Id::FavGroups: return {QStringLiteral("favourite groups"), QStringLiteral("группы фаворитов")};
    case Id::BlockRecords: return {QStringLiteral("block records"), QStringLiteral("служебные записи")};
    default: return {QStringLiteral("section %1").arg(hexId(id)), QStringLiteral("секция %1").arg(hexId(id)), false};
    }
}

QString skippedSectionsWarning(const SkippedSections& sections)
{
    if (!sections.any())
        return {};
    QStringList names;
    for (const SectionReport& s : sections.skipped)
        names << sectionName(s.Id).en;
    const bool one = sections.skipped.size() == 1;
    return QStringLiteral("%1 of %2 %3: %4. A save writes the list without %5.")
        .arg(sections.skipped.size())
        .arg(sections.total)
        .arg(one ? QStringLiteral("sections is damaged and was not loaded")
                 : QStringLiteral("sections are damaged and were not loaded"),
             names.join(QStringLiteral(", ")), one ? QStringLiteral("it") : QStringLiteral("them"));
}

std::vector<dm::ops::ListFinding> skippedSectionFindings(const CFdu& file)
{
    std::vector<dm::ops::ListFinding> out;
    for (const SectionReport& s : skippedSections(file).skipped) {
        const SectionName name = sectionName(s.Id);
        // A section without a name of its own is named by its identifier once.
        const QString en = name.known ? QStringLiteral("Section \"%1\" (%2)").arg(name.en, hexId(s.Id))
                                      : QStringLiteral("Section %1").arg(hexId(s.Id));
        const QString ru = name.known ? QStringLiteral("Секция «%1» (%2)").arg(name.ru, hexId(s.Id))
                                      : QStringLiteral("Секция %1").arg(hexId(s.Id));
        out.push_back({dm::ops::FindingKind::SectionNotLoaded,
                       {},
                       -1,
                       en + QStringLiteral(" was not loaded (%1); a save writes the list without it").arg(s.Status),
                       ru + QStringLiteral(" повреждена и не загружена; при сохранении список будет записан без неё")});
    }
    for (const int group : file.GroupNamesWithoutEnd)
        out.push_back(
            {dm::ops::FindingKind::SectionNotLoaded,
             {},
             -1,
             QStringLiteral("Favourite group %1: its name in the file has no end; the group was loaded "
                            "without a name")
                 .arg(group),
             QStringLiteral("Группа фаворитов %1: имя в файле не имеет конца; группа загружена без имени").arg(group)});
    return out;
}

} // namespace fdu

/*
 * Turns the section report of the last load into what the user is told about the sections it left
 * out. skippedSections picks the sections that count, sectionName gives each id an English and a
 * Russian label, and byKind merges repeats, so the summary, the warning and the findings name each
 * kind once with a count. The findings also cover favourite group names and timers that the load
 * recorded on the file itself.
 */
#include "fdu/SkippedSections.h"

#include "fdu/FduFormat.h"

#include <QStringList>

#include <algorithm>

namespace fdu {

using namespace format;

namespace {

// A section counts as loaded when its reader took it, also with a remark
// ("loaded, but 70 timers are more than 64").
bool loaded(const SectionReport& section)
{
    // Any status that does not begin with this word, an empty one included, counts as skipped.
    return section.Status.startsWith(QLatin1String("loaded"));
}

QString hexId(uint32_t id)
{
    // Eight upper-case hex digits, zero-padded: 0x1A gives "0000001A".
    return QStringLiteral("%1").arg(id, 8, 16, QLatin1Char('0')).toUpper();
}

} // namespace

SkippedSections skippedSections(const CFdu& file)
{
    SkippedSections out;
    const QList<SectionReport>& report = file.LoadReport;
    // With no report, total stays 0 and any() is false.
    if (report.isEmpty())
        return out;
    // A directory at 1024 that loaded stands for the sections it lists;
    // otherwise the first section is the whole file.
    const bool listed = report.first().Id == Id::Directory && loaded(report.first());
    for (const SectionReport& section : report) {
        // When the directory loaded, top-level entries are left out of both counts, and only the
        // sections beneath it are counted and checked.
        if (listed && section.Depth == 0)
            continue;
        // Every section that counts adds to total whether it loaded or not, and skipped keeps
        // report order.
        ++out.total;
        if (!loaded(section))
            out.skipped.append(section);
    }
    return out;
}

SectionName sectionName(uint32_t id)
{
    // An id not listed here is named by its hex identifier with known set to false, so
    // skippedSectionFindings does not name it twice.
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

namespace {

// The skipped sections with the same id and status, in the order of the first.
struct SkippedKind {
    SectionReport section;
    int times = 0;
};

// Groups by id alone, or by id and status when byStatus is set; each kind keeps the first report
// it meets and counts the later ones, so ids A, B, A give A ×2 and then B.
QList<SkippedKind> byKind(const SkippedSections& sections, bool byStatus)
{
    QList<SkippedKind> kinds;
    for (const SectionReport& s : sections.skipped) {
        auto same = std::find_if(kinds.begin(), kinds.end(), [&](const SkippedKind& k) {
            return k.section.Id == s.Id && (!byStatus || k.section.Status == s.Status);
        });
        if (same == kinds.end())
            kinds.append({s, 1});
        else
            ++same->times;
    }
    return kinds;
}

// " ×64" after a section that several directory entries name.
QString times(int n)
{
    // One gives an empty string; 3 gives " ×3".
    return n > 1 ? QStringLiteral(" ×%1").arg(n) : QString();
}

} // namespace

// Groups by id only, so one kind skipped for two reasons is named once.
QString skippedSectionNames(const SkippedSections& sections, bool english)
{
    QStringList names;
    for (const SkippedKind& kind : byKind(sections, false)) {
        const SectionName name = sectionName(kind.section.Id);
        names << (english ? name.en : name.ru) + times(kind.times);
    }
    return names.join(QStringLiteral(", "));
}

QString skippedSectionsWarning(const SkippedSections& sections)
{
    if (!sections.any())
        return {};
    // The count picks singular or plural wording, and total is the second number: "1 of 12
    // sections is damaged and was not loaded".
    const bool one = sections.skipped.size() == 1;
    return QStringLiteral("%1 of %2 %3: %4. A save writes the list without %5.")
        .arg(sections.skipped.size())
        .arg(sections.total)
        .arg(one ? QStringLiteral("sections is damaged and was not loaded")
                 : QStringLiteral("sections are damaged and were not loaded"),
             skippedSectionNames(sections, true), one ? QStringLiteral("it") : QStringLiteral("them"));
}

std::vector<dm::ops::ListFinding> skippedSectionFindings(const CFdu& file)
{
    std::vector<dm::ops::ListFinding> out;
    // Grouped by id and status, so one id skipped for two reasons gives two findings; the status
    // appears only in the English text.
    for (const SkippedKind& kind : byKind(skippedSections(file), true)) {
        const SectionReport& s = kind.section;
        const SectionName name = sectionName(s.Id);
        // A section without a name of its own is named by its identifier once.
        const QString en = name.known ? QStringLiteral("Section \"%1\" (%2)").arg(name.en, hexId(s.Id))
                                      : QStringLiteral("Section %1").arg(hexId(s.Id));
        const QString ru = name.known ? QStringLiteral("Секция «%1» (%2)").arg(name.ru, hexId(s.Id))
                                      : QStringLiteral("Секция %1").arg(hexId(s.Id));
        out.push_back(
            {dm::ops::FindingKind::SectionNotLoaded,
             {},
             -1,
             en + times(kind.times)
                 + QStringLiteral(" was not loaded (%1); a save writes the list without it").arg(s.Status),
             ru + times(kind.times)
                 + QStringLiteral(" повреждена и не загружена; при сохранении список будет записан без неё")});
    }
    // These lists are filled during the load itself, not taken from the section report, and they
    // share the SectionNotLoaded kind.
    for (const int group : file.GroupNamesWithoutEnd)
        out.push_back(
            {dm::ops::FindingKind::SectionNotLoaded,
             {},
             -1,
             QStringLiteral("Favourite group %1: its name in the file has no end; the group was loaded "
                            "without a name")
                 .arg(group),
             QStringLiteral("Группа фаворитов %1: имя в файле не имеет конца; группа загружена без имени").arg(group)});
    // Timer numbers are 1-based places in the timer section, as readTimers stores them.
    for (const int timer : file.TimersWithoutTime)
        out.push_back({dm::ops::FindingKind::SectionNotLoaded,
                       {},
                       -1,
                       QStringLiteral("Timer %1 of the file starts or ends at a time no clock shows (an hour above "
                                      "23 or a minute above 59); it was not loaded, and a save writes the list "
                                      "without it")
                           .arg(timer),
                       QStringLiteral("Таймер %1 в файле начинается или заканчивается в несуществующее время (час "
                                      "больше 23 или минута больше 59); он не загружен, и при сохранении список "
                                      "будет записан без него")
                           .arg(timer)});
    return out;
}

} // namespace fdu

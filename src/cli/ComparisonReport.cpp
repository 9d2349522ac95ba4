/*
 * Formats a dm::ops::ListComparison for `fdutool diff`. The text form prints a heading and one
 * line per row for each kind. The JSON form writes an object per kind with per-category counts and
 * the rows. Both walk the Kinds and Differences tables, so sections and difference names come out
 * in the same order in either form. Names are decoded from Windows-1251.
 */
#include "cli/ComparisonReport.h"

#include "tableengine/Cp1251.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QStringList>

namespace cli {

namespace {

using dm::ops::CompareCategory;
using dm::ops::CompareKind;
using dm::ops::ComparisonRow;

// heading is used by the text form and key by the JSON form.
struct KindNames {
    CompareKind kind;
    const char* heading;
    const char* key;
};
// The order of this table is the order of the sections in both outputs.
constexpr KindNames Kinds[] = {
    {CompareKind::Satellite, "satellites", "satellites"},
    {CompareKind::Transponder, "transponders", "transponders"},
    {CompareKind::Tv, "TV channels", "tv"},
    {CompareKind::Radio, "radio channels", "radio"},
};

struct DifferenceName {
    unsigned bit;
    const char* name;
};
// The order here fixes the order of names in differences() and in the JSON "differences" array.
constexpr DifferenceName Differences[] = {
    {dm::ops::DiffName, "name"},     {dm::ops::DiffPids, "PIDs"},
    {dm::ops::DiffFlags, "flags"},   {dm::ops::DiffFavourites, "favourites"},
    {dm::ops::DiffNumber, "number"}, {dm::ops::DiffTransponder, "transponder"},
    {dm::ops::DiffLnb, "LNB"},       {dm::ops::DiffTuning, "tuning"},
};

QString categoryKey(CompareCategory c)
{
    // Any category value other than the two named cases falls through to "differs".
    switch (c) {
    case CompareCategory::OnlyOpen: return QStringLiteral("only-a");
    case CompareCategory::OnlyOther: return QStringLiteral("only-b");
    case CompareCategory::Differs: break;
    }
    return QStringLiteral("differs");
}

QString quoted(const QByteArray& name)
{
    return QLatin1Char('"') + dm::Cp1251::toUnicode(name) + QLatin1Char('"');
}

} // namespace

// Only the name and the number carry their old and new values. For example, with DiffName and
// DiffNumber set, names "A"/"B" and numbers 3/1 give `name "A" -> "B", number 3 -> 1`.
QString ComparisonReport::differences(const ComparisonRow& row)
{
    QStringList parts;
    for (const DifferenceName& d : Differences) {
        if (!(row.differences & d.bit))
            continue;
        QString part = QLatin1String(d.name);
        if (d.bit == dm::ops::DiffName)
            part += QStringLiteral(" %1 -> %2").arg(quoted(row.name), quoted(row.otherName));
        else if (d.bit == dm::ops::DiffNumber)
            part += QStringLiteral(" %1 -> %2").arg(row.number).arg(row.otherNumber);
        parts.push_back(part);
    }
    return parts.join(QStringLiteral(", "));
}

QString ComparisonReport::text(const dm::ops::ListComparison& comparison)
{
    QString out;
    for (const KindNames& kind : Kinds) {
        QString lines;
        // All rows are scanned once per kind, so rows keep their original order within each
        // section.
        for (const ComparisonRow& row : comparison.rows) {
            if (row.kind != kind.kind)
                continue;
            const QString name = dm::Cp1251::toUnicode(row.name);
            switch (row.category) {
            case CompareCategory::OnlyOpen: lines += QStringLiteral("< %1\n").arg(name); break;
            case CompareCategory::OnlyOther: lines += QStringLiteral("> %1\n").arg(name); break;
            case CompareCategory::Differs: lines += QStringLiteral("! %1: %2\n").arg(name, differences(row)); break;
            }
        }
        // A kind without rows gets no heading, so identical lists produce an empty string.
        if (!lines.isEmpty())
            out += QStringLiteral("== %1\n").arg(QLatin1String(kind.heading)) + lines;
    }
    return out;
}

QByteArray ComparisonReport::json(const dm::ops::ListComparison& comparison)
{
    QJsonObject doc;
    doc.insert(QStringLiteral("same"), comparison.same());
    for (const KindNames& kind : Kinds) {
        QJsonArray rows;
        for (const ComparisonRow& row : comparison.rows) {
            if (row.kind != kind.kind)
                continue;
            QJsonObject o;
            o.insert(QStringLiteral("category"), categoryKey(row.category));
            o.insert(QStringLiteral("name"), dm::Cp1251::toUnicode(row.name));
            // A code is written only when it is not negative. A row found in only one list
            // therefore carries just that side's code.
            if (row.openCode >= 0)
                o.insert(QStringLiteral("codeA"), row.openCode);
            if (row.otherCode >= 0)
                o.insert(QStringLiteral("codeB"), row.otherCode);
            if (row.category == CompareCategory::Differs) {
                QJsonArray what;
                for (const DifferenceName& d : Differences)
                    if (row.differences & d.bit)
                        what.push_back(QLatin1String(d.name));
                o.insert(QStringLiteral("differences"), what);
                // nameB appears only for a paired row whose name differs.
                if (row.differences & dm::ops::DiffName)
                    o.insert(QStringLiteral("nameB"), dm::Cp1251::toUnicode(row.otherName));
            }
            // Numbers are omitted when they are zero.
            if (row.number)
                o.insert(QStringLiteral("numberA"), row.number);
            if (row.otherNumber)
                o.insert(QStringLiteral("numberB"), row.otherNumber);
            rows.push_back(o);
        }
        // Counts for all three categories are written even when zero. Together with the possibly
        // empty rows array, this means every kind key is always present.
        QJsonObject counts;
        for (const CompareCategory c :
             {CompareCategory::OnlyOpen, CompareCategory::OnlyOther, CompareCategory::Differs})
            counts.insert(categoryKey(c), comparison.count(kind.kind, c));
        QJsonObject group;
        group.insert(QStringLiteral("counts"), counts);
        group.insert(QStringLiteral("rows"), rows);
        doc.insert(QLatin1String(kind.key), group);
    }
    return QJsonDocument(doc).toJson(QJsonDocument::Indented);
}

} // namespace cli

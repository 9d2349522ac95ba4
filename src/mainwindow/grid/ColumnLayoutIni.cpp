/*
 * Saves and reads a grid's column order and widths as one settings group: a count, plus one
 * "field,width" string per column. save replaces the whole group, and load clamps the count and
 * skips malformed entries instead of failing. Example: "Name,120" gives the field Name with width
 * 120.
 */
#include "mainwindow/grid/ColumnLayoutIni.h"

#include <QSettings>

namespace grid {
namespace {

// One key per column in display order: "Column<i>" = "<field>,<width>".
constexpr int MaxColumns = 256;
// A width above this, or below zero, makes load drop that entry.
constexpr int MaxWidth = 10000;

QString keyOf(int i)
{
    return QStringLiteral("Column%1").arg(i);
}

} // namespace

void ColumnLayoutIni::save(QSettings& settings, const QString& section, const QList<Entry>& entries)
{
    // Removing the group first clears the keys of a longer earlier layout, for example Column5
    // when the grid now has five columns.
    settings.remove(section);
    settings.beginGroup(section);
    settings.setValue(QStringLiteral("Count"), int(entries.size()));
    for (int i = 0; i < entries.size(); ++i)
        settings.setValue(keyOf(i),
                          QStringLiteral("%1,%2").arg(QString::fromLatin1(entries[i].fieldName)).arg(entries[i].width));
    settings.endGroup();
}

QList<ColumnLayoutIni::Entry> ColumnLayoutIni::load(QSettings& settings, const QString& section)
{
    QList<Entry> entries;
    settings.beginGroup(section);
    bool ok = false;
    // A missing or non-numeric Count leaves ok false, so the loop does not run and an empty list
    // comes back; a larger count is cut to MaxColumns.
    const int count = qBound(0, settings.value(QStringLiteral("Count")).toInt(&ok), MaxColumns);
    for (int i = 0; ok && i < count; ++i) {
        // A comma inside the value makes QSettings hand back a list.
        const QVariant raw = settings.value(keyOf(i));
        const QString text = raw.typeId() == QMetaType::QStringList ? raw.toStringList().join(QLatin1Char(','))
                                                                    : raw.toString();
        // The split is at the last comma, so a field name that contains commas stays whole; with
        // no comma, or one at the start, the entry is skipped.
        const int comma = text.lastIndexOf(QLatin1Char(','));
        if (comma <= 0)
            continue;
        bool widthOk = false;
        const int width = text.mid(comma + 1).trimmed().toInt(&widthOk);
        const QByteArray field = text.left(comma).trimmed().toLatin1();
        if (!widthOk || width < 0 || width > MaxWidth || field.isEmpty())
            continue;
        entries.append({field, width});
    }
    settings.endGroup();
    return entries;
}

} // namespace grid

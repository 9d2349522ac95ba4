/*
 * Stores a grid's column layout in QSettings as one group, with a Count key and one Column key per
 * column, and reads it back. save clears the group first, so columns dropped since the last save
 * leave no stale keys. load bounds the count, skips lines it cannot parse and keeps the rest in
 * display order.
 */
#include "gridview/ColumnLayoutIni.h"

#include <QSettings>
#include <QStringList>

namespace grid {
namespace {

// One key per column in display order: "Column<i>" = "<field>,<width>" followed by
// ",sized" for a width the user gave and ",hidden" for a column the user hid.
constexpr int MaxColumns = 256;
// Widths above this, and negative ones, are dropped on load like lines that do not parse.
constexpr int MaxWidth = 10000;
const QString SizedMark = QStringLiteral("sized");
const QString HiddenMark = QStringLiteral("hidden");

QString keyOf(int i)
{
    return QStringLiteral("Column%1").arg(i);
}

} // namespace

void ColumnLayoutIni::save(QSettings& settings, const QString& section, const QList<Entry>& entries)
{
    settings.remove(section);
    settings.beginGroup(section);
    settings.setValue(QStringLiteral("Count"), int(entries.size()));
    for (int i = 0; i < entries.size(); ++i) {
        QStringList parts = {QString::fromLatin1(entries[i].fieldName), QString::number(entries[i].width)};
        if (entries[i].sizedByUser)
            parts << SizedMark;
        if (entries[i].hidden)
            parts << HiddenMark;
        settings.setValue(keyOf(i), parts.join(QLatin1Char(',')));
    }
    settings.endGroup();
}

QList<ColumnLayoutIni::Entry> ColumnLayoutIni::load(QSettings& settings, const QString& section)
{
    QList<Entry> entries;
    settings.beginGroup(section);
    bool ok = false;
    // A missing or non-numeric Count leaves ok false, and then the loop reads nothing; a count
    // above MaxColumns is cut down to it.
    const int count = qBound(0, settings.value(QStringLiteral("Count")).toInt(&ok), MaxColumns);
    for (int i = 0; ok && i < count; ++i) {
        // A comma inside the value makes QSettings hand back a list.
        const QVariant raw = settings.value(keyOf(i));
        const QString text = raw.typeId() == QMetaType::QStringList ? raw.toStringList().join(QLatin1Char(','))
                                                                    : raw.toString();
        QStringList parts = text.split(QLatin1Char(','));
        for (QString& part : parts)
            part = part.trimmed();
        // For example "Name" alone has one part and is skipped, while "Name,80,sized" gives width
        // 80 with sizedByUser set.
        if (parts.size() < 2)
            continue;
        bool widthOk = false;
        const int width = parts[1].toInt(&widthOk);
        const QByteArray field = parts[0].toLatin1();
        if (!widthOk || width < 0 || width > MaxWidth || field.isEmpty())
            continue;
        // The marks may come in either order, and unknown marks are ignored.
        const QStringList marks = parts.mid(2);
        entries.append({field, width, marks.contains(SizedMark), marks.contains(HiddenMark)});
    }
    settings.endGroup();
    return entries;
}

} // namespace grid

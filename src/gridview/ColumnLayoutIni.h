#pragma once
#include <QByteArray>
#include <QList>
#include <QString>

class QSettings;

namespace grid {

// Column order and widths of a grid in a section of an ini file, with the columns
// the user has sized by hand and those the user has hidden.
class ColumnLayoutIni {
public:
    struct Entry {
        QByteArray fieldName;
        int width = 0;
        bool sizedByUser = false; // the width is the user's; otherwise the grid fits it
        bool hidden = false;
    };

    // Replaces the whole section with `entries`, in display order.
    static void save(QSettings& settings, const QString& section, const QList<Entry>& entries);
    // Entries in display order; lines that do not parse are left out.
    static QList<Entry> load(QSettings& settings, const QString& section);
};

} // namespace grid

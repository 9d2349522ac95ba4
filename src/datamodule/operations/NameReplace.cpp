/*
 * Finds and replaces text in the Name field of the given rows in two steps. NamesWithReplaced
 * reads each name from Windows-1251 as Unicode and, without touching the table, lists the rows
 * whose names a case-sensitive replacement changes. WriteNames then converts those names back to
 * Windows-1251 and posts them, returning to the row that was current before.
 */
#include "datamodule/operations/NameReplace.h"

#include "tableengine/Cp1251.h"

namespace dm::ops {

std::vector<RenamedRow> NamesWithReplaced(MemTable& table, const std::vector<RowId>& rows, const QString& find,
                                          const QString& replacement)
{
    std::vector<RenamedRow> renamed;
    if (find.isEmpty())
        return renamed;
    const Field name = table.field("Name");
    for (const RowId row : rows) {
        const MemTable::RowScope scope(table, row);
        const QString old = Cp1251::toUnicode(name.asString());
        if (!old.contains(find, Qt::CaseSensitive))
            continue;
        QString changed = old;
        changed.replace(find, replacement, Qt::CaseSensitive);
        // A replacement that leaves the text as it was, such as "TV" by "TV", yields no row.
        if (changed != old)
            renamed.push_back({row, changed, old});
    }
    return renamed;
}

void WriteNames(MemTable& table, const std::vector<RenamedRow>& renamed)
{
    Field name = table.field("Name");
    const Bookmark current = table.bookmark();
    for (const RenamedRow& r : renamed) {
        if (!table.gotoBookmark(r.row))
            continue;
        QByteArray bytes;
        // A name that cannot be converted to Windows-1251 is skipped, and the row keeps its old
        // name.
        if (!Cp1251::fromUnicode(r.name, bytes))
            continue;
        table.edit();
        name.setAsString(bytes);
        table.post();
    }
    table.gotoBookmark(current);
}

} // namespace dm::ops

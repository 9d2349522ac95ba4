#pragma once
// "Найти и заменить" in channel names: every place where a text stands in the
// names of some services is given another text, in one pass.

#include "tableengine/MemTable.h"

#include <QString>
#include <vector>

namespace dm::ops {

struct RenamedRow {
    RowId row = NoRow;
    QString name;    // the name with every `find` replaced
    QString oldName; // the name as it is
};

// The rows among `rows` whose Name holds `find` (letters matched as typed), with
// their new names; none for an empty `find`. Nothing is changed.
std::vector<RenamedRow> NamesWithReplaced(MemTable& table, const std::vector<RowId>& rows, const QString& find,
                                          const QString& replacement);

// Writes the new names (edit, set, post on each row); the row that was current stays
// current where the filter still shows it. Names are Windows-1251 text that the
// caller has checked the field can hold.
void WriteNames(MemTable& table, const std::vector<RenamedRow>& renamed);

} // namespace dm::ops

#pragma once
#include "tableengine/MemTable.h"

#include <QString>
#include <QVariant>

namespace grid {

// Edits made by the views go through here: edit, set, post on the current row.
// A refusal of the table leaves no pending row behind and comes back as text.
namespace TableEdit {

// Returns false and puts the table's message into `error` when refused; a number
// its field cannot hold is refused before the table is touched.
bool postValue(dm::MemTable& table, int fieldIndex, const QVariant& value, QString* error);
// Drops a pending insert or edit, if any.
void cancelPending(dm::MemTable& table);

} // namespace TableEdit
} // namespace grid

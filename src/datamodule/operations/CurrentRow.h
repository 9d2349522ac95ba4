#pragma once
#include "tableengine/MemTable.h"

namespace dm::ops {

// Edits one integer field of the current row and posts it. Does nothing on a table
// that shows no row: an edit there would insert a new row instead.
void SetCurrentInteger(Field field, int value);

} // namespace dm::ops

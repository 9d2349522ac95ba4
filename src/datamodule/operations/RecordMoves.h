#pragma once
#include "tableengine/MemTable.h"

#include <QString>
#include <stdexcept>

namespace dm::ops {

// Reordering by position. Positions are record numbers: 1-based places in the
// table's current order, counting the rows the filter hides (on the channel tabs
// TV and radio services count together). The order of the rows is the order the
// file is written in, so these moves are how the user renumbers the receiver's lists.

// Thrown when a typed position is not a whole number; nothing is moved.
class NotAnIntegerError : public std::invalid_argument {
public:
    explicit NotAnIntegerError(const QString& text);
};

// Takes the row at place `from` and puts it so that it ends at place `place`
// (both 1..rows, hidden rows counted), the last place included; the other rows
// keep their order. Refused (false) while a sort is in force.
bool MoveRecordToPlace(MemTable& table, int from, int place);

// The mouse was pressed on row `from` and released on the table's current row:
// dragged up, the row lands directly before the drop row; dragged down, directly
// after it; the dragged row is then the current row. A release on the pressed row
// is a plain click and changes nothing.
// Returns whether the order changed (a sorted table refuses the move).
bool MoveDraggedRecord(MemTable& table, int from);

// Moves the current row so that it ends at position `text` counted over the whole
// table (a number past the last row: the last place), and keeps it current. An
// empty text, 0 or less does nothing; a text that is not a whole number throws
// NotAnIntegerError. Returns whether the order changed.
bool MoveToTypedPosition(MemTable& table, const QString& text);

} // namespace dm::ops

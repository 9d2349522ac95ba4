#pragma once
// What a stored field may hold, by its declaration: every door that puts a number
// into a table (typing in a grid, building from JSON, commands, the save) asks
// here, so one rule decides and a value that does not fit is refused, never cut.

#include "tableengine/FieldDef.h"
#include "tableengine/MemTable.h"

#include <QString>
#include <QVariant>

#include <vector>

namespace dm {

// The number a field's cell holds, as the file reads it: unsigned 32-bit fields
// keep their values in a signed cell, so bit 31 reads as 2^31, not as a minus.
qint64 fieldNumber(const FieldDef& def, int cell);
// The cell that holds `number` of a field whose range allows it.
int cellOf(const FieldDef& def, qint64 number);

// Whether `number` (an integer, or the stored integer of a scaled field) lies in
// the field's range. A field without a declared range takes any 32-bit integer.
bool fitsField(const FieldDef& def, qint64 number);
// A floating-point value of a scaled field (USALS in degrees): its stored integer fits.
bool fitsField(const FieldDef& def, double value);
// "0 to 65535", "-3276.8 to 3276.7".
QString rangeText(const FieldDef& def);
// A bound of the range as the user writes it (USALS in degrees, not tenths).
QString boundText(const FieldDef& def, qint64 stored);

// Empty when `value` may be stored in the field; otherwise the English refusal,
// naming the field, the value and the range: "Freq: 70000 is not within 0 to 65535".
// Only numbers are judged here (integers and floats); other kinds are always accepted.
QString valueRefusal(const FieldDef& def, const QVariant& value);

// A stored number of a row that its field's range does not allow.
struct ValueOutOfRange {
    RowId row;
    int position; // 1-based, in the table's order
    const FieldDef* def;
    QString value; // as the user writes it
};
// The numbers of `table` that do not fit their fields, in row order, at most `limit`;
// one pass over the stored cells.
std::vector<ValueOutOfRange> valuesOutOfRange(MemTable& table, size_t limit);

} // namespace dm

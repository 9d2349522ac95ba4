/*
 * Judges numbers against a field's declared range. Integers are compared directly, and floats are
 * first scaled and rounded to their stored integer. An unsigned 32-bit field is widened, so a cell
 * with bit 31 set reads as a large positive number. valueRefusal checks one value before it is
 * stored and builds the message. valuesOutOfRange scans a whole table: it reads integer cells
 * straight from storage and reads floats through each row's Field.
 */
#include "tableengine/FieldValues.h"

#include "tableengine/StoredCells.h"

#include <cmath>

namespace dm {

namespace {

bool isUnsignedWord(const FieldDef& def)
{
    // Only a full-width unsigned field needs its cell reinterpreted. Narrower unsigned values
    // already fit in a signed int.
    return def.bits == 32 && !def.isSigned;
}

} // namespace

QString boundText(const FieldDef& def, qint64 stored)
{
    if (def.scale == 1)
        return QString::number(stored);
    // A scaled bound is shown in user units: -32768 with scale 10 gives -3276.8.
    return QString::number(double(stored) / def.scale, 'g', 15);
}

qint64 fieldNumber(const FieldDef& def, int cell)
{
    // In a 32-bit unsigned field a cell of -1 reads as 4294967295.
    return isUnsignedWord(def) ? qint64(quint32(cell)) : qint64(cell);
}

int cellOf(const FieldDef& def, qint64 number)
{
    return isUnsignedWord(def) ? int(quint32(number)) : int(number);
}

bool fitsField(const FieldDef& def, qint64 number)
{
    // A field without a declared range keeps the int32 default bounds, so any 32-bit value fits.
    return number >= def.minValue && number <= def.maxValue;
}

bool fitsField(const FieldDef& def, double value)
{
    if (!def.ranged)
        return true;
    // With scale 10, 3276.74 rounds to 32767 and fits a 16-bit signed range. 3276.75 rounds to
    // 32768 and does not fit.
    const double stored = std::round(value * def.scale); // halves away from zero, as the writers round
    return std::isfinite(stored) && stored >= double(def.minValue) && stored <= double(def.maxValue);
}

QString rangeText(const FieldDef& def)
{
    return QStringLiteral("%1 to %2").arg(boundText(def, def.minValue), boundText(def, def.maxValue));
}

QString valueRefusal(const FieldDef& def, const QVariant& value)
{
    // An unset or null value is never refused.
    if (!value.isValid() || value.isNull())
        return {};
    bool fits = true;
    QString shown;
    if (def.kind == FieldKind::Float) {
        fits = fitsField(def, value.toDouble());
        shown = QString::number(value.toDouble(), 'g', 15);
    } else if (def.kind == FieldKind::Integer || def.kind == FieldKind::AutoInc) {
        bool ok = false;
        const qint64 number = value.toLongLong(&ok);
        // A value that does not convert to an integer, such as the text "abc", is refused.
        fits = ok && fitsField(def, number);
        shown = value.toString();
    }
    if (fits)
        return {};
    return QStringLiteral("%1: %2 is not within %3").arg(QString::fromLatin1(def.name), shown, rangeText(def));
}

std::vector<ValueOutOfRange> valuesOutOfRange(MemTable& table, size_t limit)
{
    std::vector<ValueOutOfRange> found;
    const std::vector<FieldDef>& defs = table.fieldDefs();
    struct Checked {
        int index;
        int slot;
    };
    std::vector<Checked> integers, floats;
    for (int i = 0; i < int(defs.size()); ++i) {
        const FieldDef& def = defs[size_t(i)];
        const int slot = StoredCells::storageSlot(table, i);
        // Only ranged fields that have a storage slot are scanned, and only of kind Integer or
        // Float.
        if (!def.ranged || slot < 0)
            continue;
        if (def.kind == FieldKind::Integer)
            integers.push_back({i, slot});
        else if (def.kind == FieldKind::Float)
            floats.push_back({i, slot});
    }
    if (integers.empty() && floats.empty())
        return found;
    const StoredCells cells(table);
    // position counts every row in allRows order, which gives the 1-based number reported to the
    // user.
    int position = 0;
    for (const RowId row : table.allRows()) {
        ++position;
        for (const Checked& c : integers) {
            const FieldDef& def = defs[size_t(c.index)];
            if (!cells.isSetAt(row, c.slot))
                continue; // an empty cell reads and is written as 0
            if (const qint64 number = fieldNumber(def, cells.intAt(row, c.slot)); !fitsField(def, number))
                found.push_back({row, position, &def, QString::number(number)});
        }
        if (!floats.empty()) {
            // RowScope points the table at this row for the Field reads and restores the previous
            // row when it ends.
            MemTable::RowScope scope(table, row);
            for (const Checked& c : floats) {
                const Field field = table.field(c.index);
                if (!field.isNull() && !fitsField(field.def(), field.asFloat()))
                    found.push_back({row, position, &field.def(), QString::number(field.asFloat(), 'g', 15)});
            }
        }
        // The limit is checked only after a whole row, so one row can push the count past it. The
        // resize trims the surplus.
        if (found.size() >= limit) {
            found.resize(limit);
            break;
        }
    }
    return found;
}

} // namespace dm

#pragma once
#include <QByteArray>
#include <QString>
#include <QtGlobal>

#include <limits>

namespace dm {

class MemTable;

enum class FieldKind {
    AutoInc, // integer key, filled from the table's counter
    Integer, // 32-bit signed
    Text,    // at most `size` single-byte (Windows-1251) characters
    Float,   // double
    Boolean,
    Time, // time of day
    Date,
    Lookup,     // read-only: lookupResult of the lookupTable row whose lookupKey equals keyField
    Calculated, // filled by the table's on-calc event; calcKind says Text or Integer
};

struct FieldDef {
    QByteArray name;
    FieldKind kind = FieldKind::Integer;
    int size = 0;          // text, lookup and calculated text: most characters
    bool visible = true;   // shown by a grid that defines no columns of its own
    QString label;         // column title; empty means the field name
    int displayWidth = 10; // initial column width, in characters
    bool centred = false;
    QString editMask; // time and date editors ("!90:00;1;_")

    FieldKind calcKind = FieldKind::Text; // result type of a Calculated field

    // Lookup fields
    QByteArray keyField; // field of this table holding the key
    const MemTable* lookupTable = nullptr;
    QByteArray lookupKey = "Code";
    QByteArray lookupResult = "Name";

    // A stored field: what the file can hold (FieldValues.h judges values by these).
    int bits = 0;          // width in its record; 0 = not held in a record of its own width
    bool isSigned = false; // the record holds it as a signed number
    int scale = 1;         // the record holds value × scale (USALS: tenths of a degree)
    bool ranged = false;   // minValue..maxValue hold; otherwise any 32-bit integer is taken
    qint64 minValue = std::numeric_limits<int32_t>::min();
    qint64 maxValue = std::numeric_limits<int32_t>::max();
    int jsonOrder = -1; // place among the keys of its table in the JSON form; -1 = not written

    QString title() const { return label.isEmpty() ? QString::fromLatin1(name) : label; }
    bool isStored() const { return kind != FieldKind::Lookup && kind != FieldKind::Calculated; }
};

} // namespace dm

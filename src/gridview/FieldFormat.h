#pragma once
#include "tableengine/FieldDef.h"

#include <QString>
#include <QVariant>

namespace grid {

// Turns table values into the text a view shows and typed text back into
// values. Text fields hold Windows-1251 bytes; this is where they meet Unicode.
class FieldFormat {
public:
    // Text for a value as MemTable::valueAt returns it ("" for unset).
    static QString toText(const dm::FieldDef& def, const QVariant& value);

    // Parses typed text into a value for Field::setValue. On failure returns an
    // invalid QVariant and puts the reason for the user into `error`.
    static QVariant fromText(const dm::FieldDef& def, const QString& text, QString* error);

    // Empty when `value` fits the field's declared range; otherwise the message for
    // the user naming the field and its range (the rule of dm::fitsField).
    static QString rangeRefusal(const dm::FieldDef& def, const QVariant& value);

    // Whether time values show seconds (fields without an "HH:MM" edit mask do).
    static bool timeShowsSeconds(const dm::FieldDef& def);
};

} // namespace grid

#pragma once
// Text typed or imported into a number, flag, time or date field, in the forms
// Field::asString gives back ("True", "14:05:30", "15.03.2024").

#include "tableengine/FieldDef.h"

#include <QVariant>

namespace dm {

// The typed value; an invalid QVariant for blank text (the field becomes unset).
// Throws TableError for text that is no value of the field's kind.
QVariant parseFieldText(const FieldDef& field, const QString& text);

} // namespace dm

#pragma once
#include <QByteArray>
#include <QString>

namespace grid {

enum class SortMarker { None, Up, Down };

// A column a grid defines itself. A grid given no columns shows the table's
// shown fields instead, titled and sized from their definitions.
struct GridColumn {
    QByteArray fieldName;
    QString title; // empty: the field's label (or its name)
    int width = 0; // pixels; 0: the field's display width in characters
    bool readOnly = false;
    bool fixedWidth = false; // keeps `width` when the grid fits its columns; not resizable
    // The values are the window's own words (a fixed look-up list written in the
    // built-in language), shown in the window's language like its captions.
    bool translatedValues = false;
};

} // namespace grid

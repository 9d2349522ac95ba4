#pragma once
// The save's last guard against a number that does not fit its field: a value
// that reached a table by a path that did not check it refuses the save, naming
// the row and the field, rather than being cut by the record writers.

#include <QString>

namespace dm {
class TDM_7xx;
}

namespace fdu {

// Empty when every stored number of every row lies in its field's range.
QString checkStoredValues(dm::TDM_7xx& db);

} // namespace fdu

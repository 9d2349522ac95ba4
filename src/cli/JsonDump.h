#pragma once
// The whole database and the file state as one JSON document: keys are the
// table and field names, rows in table order, text converted from Windows-1251
// to UTF-8. One row per line, so two dumps compare well with diff.

#include <QByteArray>

namespace dm {
class TDM_7xx;
}
namespace fdu {
class CFdu;
}

namespace cli {

class JsonDump {
public:
    // Dumps the rows the tables' filters let through (all of them after an open).
    static QByteArray dump(const fdu::CFdu& file, dm::TDM_7xx& db);
};

} // namespace cli

#pragma once
// The inverse of JsonDump: fills the tables and the file state from a JSON
// document of the dump's form. Missing fields keep the defaults a new row gets.
// A malformed document is refused with a message naming the place, such as
// "services[3].Name: expected a string"; text that has no Windows-1251 form or
// does not fit its field is refused too, never replaced or cut.

#include <QByteArray>
#include <QString>

namespace dm {
class TDM_7xx;
}
namespace fdu {
class CFdu;
}

namespace cli {

class JsonBuild {
public:
    // Expects empty tables. False, with `error` set, when the document is malformed.
    static bool build(const QByteArray& json, fdu::CFdu& file, dm::TDM_7xx& db, QString& error);
};

} // namespace cli

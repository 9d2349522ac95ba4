#pragma once
#include "datamodule/TDM_7xx.h"

#include <QByteArray>
#include <QStringList>

#include <vector>

namespace dm::ops {

// The channel list as a spreadsheet file: UTF-8, RFC 4180 (a field with a comma,
// quote, CR or LF is quoted, quotes doubled; CRLF line ends), a header row, then one
// row per channel in table order, the filters ignored. The number is the channel's
// place among the channels of its kind, which is the number the receiver shows
// after the next save; a channel that is neither TV nor radio has no number and no type.
// A text cell that begins with =, +, -, @, a tab or a CR gets a leading apostrophe,
// so a spreadsheet never runs a name as a formula.
class CsvExport {
public:
    // The columns of a row, in file order.
    enum Column { Number, Name, Type, Satellite, Frequency, Polarisation, SymbolRate, SvcId, Groups, Flags };
    struct Row {
        int satelliteCode = 0; // the channel's SatIdx, for views that group by satellite
        QStringList fields;    // one text per Column
    };

    static QStringList Header();
    // The rows Export writes, without the header.
    static std::vector<Row> Rows(TDM_7xx& db);
    static QByteArray Export(TDM_7xx& db);
};

} // namespace dm::ops

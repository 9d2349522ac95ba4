#pragma once
#include "TDM_7xx.h"

#include <QByteArray>

namespace dm::ops {

// The channel list as a spreadsheet file: UTF-8, RFC 4180 (a field with a comma,
// quote, CR or LF is quoted, quotes doubled; CRLF line ends), a header row, then one
// row per channel in table order, the filters ignored. The number is the channel's
// place among the channels of its kind, which is the number the receiver shows
// after the next save; a channel that is neither TV nor radio has no number and no type.
class CsvExport {
public:
    static QByteArray Export(TDM_7xx& db);
};

} // namespace dm::ops

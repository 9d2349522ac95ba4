#pragma once
#include "tableengine/MemTable.h"

#include <QString>

namespace dm::ops {

// Lets bulk work reach every row of a table by bookmark: drops the filter for the
// scope, then puts the filter and the current row back (the first shown row when
// the old one is gone or filtered out).
class CursorKept {
public:
    explicit CursorKept(MemTable& table) : table_(table), filter_(table.filter()), current_(table.bookmark())
    {
        if (!filter_.isEmpty())
            table_.setFilter(QString());
    }
    ~CursorKept()
    {
        try {
            if (!filter_.isEmpty())
                table_.setFilter(filter_);
            table_.gotoBookmark(current_);
        } catch (...) {
        }
    }
    CursorKept(const CursorKept&) = delete;
    CursorKept& operator=(const CursorKept&) = delete;

private:
    MemTable& table_;
    QString filter_;
    Bookmark current_;
};

} // namespace dm::ops

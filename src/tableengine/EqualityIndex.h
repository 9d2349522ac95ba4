#pragma once
// Rows by the value of one integer field. A filter with "FIELD = n" uses it to
// visit only the rows that can pass, so re-filtering a large table to a few rows
// (the favourites of one service, once per deleted service) costs only those rows.

#include "tableengine/MemTable.h"

#include <unordered_map>
#include <unordered_set>

namespace dm {

class EqualityIndex {
public:
    void add(qint64 value, RowId id) { byValue_[value].insert(id); }
    void remove(qint64 value, RowId id);
    // Rows holding `value`; nullptr when there are none.
    const std::unordered_set<RowId>* find(qint64 value) const;

private:
    std::unordered_map<qint64, std::unordered_set<RowId>> byValue_;
};

} // namespace dm

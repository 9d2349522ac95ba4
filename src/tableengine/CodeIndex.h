#pragma once
// Rows by their Code. Codes are given out one after another, so the index is a
// plain array by Code; a Code far beyond the rows there are, a negative one, or
// a second row with a Code already taken goes to a side map.

#include "tableengine/MemTable.h"

#include <unordered_map>
#include <vector>

namespace dm {

class CodeIndex {
public:
    void add(int code, RowId id);
    void remove(int code, RowId id);
    void reserve(size_t rows);
    // Some row holding `code`; NoRow when none.
    RowId find(int code) const;
    // Calls f(RowId) for every row holding `code`.
    template <class F>
    void forEach(int code, F&& f) const
    {
        if (code >= 0 && size_t(code) < byCode_.size() && byCode_[size_t(code)] != NoRow)
            f(byCode_[size_t(code)]);
        if (others_.empty())
            return;
        const auto [from, to] = others_.equal_range(code);
        for (auto it = from; it != to; ++it)
            f(it->second);
    }

private:
    bool fitsArray(int code) const;

    std::vector<RowId> byCode_; // NoRow where no row has the Code
    std::unordered_multimap<int, RowId> others_;
    size_t rows_ = 0;
};

} // namespace dm

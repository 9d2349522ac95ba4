/*
 * Keeps a table's rows findable by Code: a vector indexed by Code holds one row per code, and a
 * multimap holds whatever the vector does not. add and remove keep a row count that bounds how far
 * the vector may grow, and find returns the first row that forEach reports.
 */
#include "tableengine/CodeIndex.h"

namespace dm {

namespace {
constexpr size_t SpareCodes = 1024;
}

// With 10 rows a code fits up to 1045, since 2*(10+1)+1024 = 1046.
bool CodeIndex::fitsArray(int code) const
{
    // Codes up to twice the rows (and some) keep the array small next to the rows.
    return code >= 0 && size_t(code) < 2 * (rows_ + 1) + SpareCodes;
}

void CodeIndex::add(int code, RowId id)
{
    // Counted before the check, so the new row already widens the bound.
    ++rows_;
    if (fitsArray(code)) {
        if (size_t(code) >= byCode_.size())
            byCode_.resize(std::max(size_t(code) + 1, byCode_.size() * 2), NoRow);
        // A second row with a code already in the array goes to the side map.
        if (byCode_[size_t(code)] == NoRow) {
            byCode_[size_t(code)] = id;
            return;
        }
    }
    others_.emplace(code, id);
}

void CodeIndex::remove(int code, RowId id)
{
    // Only the exact row frees an array slot; another row with the same code is looked for in the
    // map.
    if (code >= 0 && size_t(code) < byCode_.size() && byCode_[size_t(code)] == id) {
        byCode_[size_t(code)] = NoRow;
        --rows_;
        return;
    }
    const auto [from, to] = others_.equal_range(code);
    for (auto it = from; it != to; ++it) {
        if (it->second == id) {
            others_.erase(it);
            --rows_;
            return;
        }
    }
}

void CodeIndex::reserve(size_t rows)
{
    byCode_.reserve(rows + 1);
}

RowId CodeIndex::find(int code) const
{
    RowId found = NoRow;
    forEach(code, [&](RowId id) {
        if (found == NoRow)
            found = id;
    });
    return found;
}

} // namespace dm

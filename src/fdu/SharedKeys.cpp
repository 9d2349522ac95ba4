/*
 * Finds the first repeated value of an integer key column in one walk in table order, remembering
 * where each value was first seen and stopping at the first repeat.
 */
#include "fdu/SharedKeys.h"

#include "tableengine/MemTable.h"
#include "tableengine/StoredCells.h"

#include <unordered_map>

namespace fdu {

std::optional<SharedKey> firstSharedKey(const dm::Field& key)
{
    dm::MemTable& table = *key.table();
    const dm::StoredCells cells(table);
    const int slot = cells.slot(key);
    std::unordered_map<int, int> placeOfValue;
    int place = 0;
    for (const dm::RowId row : table.allRows()) {
        const int value = cells.intAt(row, slot);
        // try_emplace leaves an existing entry unchanged: for values 5, 7, 5 the third row returns
        // {0, 2, 5}.
        if (const auto [first, added] = placeOfValue.try_emplace(value, place); !added)
            return SharedKey{first->second, place, value};
        ++place;
    }
    return std::nullopt;
}

} // namespace fdu

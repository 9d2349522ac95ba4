/*
 * Maps each integer value to the ids of the rows holding it. Removing a value's last id drops its
 * entry, so find returns nullptr instead of an empty set.
 */
#include "tableengine/EqualityIndex.h"

namespace dm {

void EqualityIndex::remove(qint64 value, RowId id)
{
    const auto it = byValue_.find(value);
    if (it == byValue_.end())
        return;
    it->second.erase(id);
    if (it->second.empty())
        byValue_.erase(it);
}

const std::unordered_set<RowId>* EqualityIndex::find(qint64 value) const
{
    const auto it = byValue_.find(value);
    return it == byValue_.end() ? nullptr : &it->second;
}

} // namespace dm

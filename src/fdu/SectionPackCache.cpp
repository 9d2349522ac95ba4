/*
 * Every find and store holds the one mutex; entries grow to the highest slot stored.
 */
#include "fdu/SectionPackCache.h"

namespace fdu {

std::optional<QByteArray> SectionPackCache::find(size_t slot, const QByteArray& plain) const
{
    const std::lock_guard lock(mutex_);
    // A slot grown past but never stored has empty packed bytes, so it finds nothing, even for
    // empty plain data.
    if (slot >= entries_.size() || entries_[slot].packed.isEmpty() || entries_[slot].plain != plain)
        return std::nullopt;
    return entries_[slot].packed;
}

void SectionPackCache::store(size_t slot, const QByteArray& plain, const QByteArray& packed)
{
    const std::lock_guard lock(mutex_);
    if (slot >= entries_.size())
        entries_.resize(slot + 1);
    entries_[slot] = {plain, packed};
}

} // namespace fdu

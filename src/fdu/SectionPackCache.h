#pragma once
// The packed bytes of the sections last packed, by their place in the image. A
// section whose data is byte for byte what it was then takes those bytes again
// instead of being deflated anew: comparing the data costs a fraction of packing
// it. One cache belongs to each file object; a mutex guards it, so a fit check on
// a worker thread and a save on the window's thread may use it at the same time.

#include <QByteArray>

#include <mutex>
#include <optional>
#include <vector>

namespace fdu {

class SectionPackCache {
public:
    // The packed bytes stored for `slot` if its data then was `plain`.
    std::optional<QByteArray> find(size_t slot, const QByteArray& plain) const;
    void store(size_t slot, const QByteArray& plain, const QByteArray& packed);

private:
    struct Entry {
        QByteArray plain;
        QByteArray packed;
    };
    mutable std::mutex mutex_;
    std::vector<Entry> entries_; // by slot; guarded by mutex_
};

} // namespace fdu

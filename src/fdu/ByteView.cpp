/*
 * Cuts sub-windows from a window, copies it out and finds zero bytes in it; a request outside the
 * window gives an empty view or -1.
 */
#include "fdu/ByteView.h"

#include <cstring>

namespace fdu {

ByteView ByteView::sub(uint64_t offset, uint64_t length) const
{
    if (!contains(offset, length))
        return {};
    return {data_ + offset, size_t(length)};
}

ByteView ByteView::from(uint64_t offset) const
{
    // An offset equal to the size is allowed and gives an empty view.
    if (offset > size_)
        return {};
    return {data_ + offset, size_t(size_ - offset)};
}

QByteArray ByteView::toByteArray() const
{
    return QByteArray(reinterpret_cast<const char*>(data_), qsizetype(size_));
}

int64_t ByteView::findZero(uint64_t offset) const
{
    if (offset >= size_)
        return -1;
    const void* hit = std::memchr(data_ + offset, 0, size_ - offset);
    // The position counts from the start of the window, not from `offset`: for bytes 41 00 42 00,
    // findZero(2) gives 3.
    return hit ? static_cast<const uint8_t*>(hit) - data_ : -1;
}

} // namespace fdu

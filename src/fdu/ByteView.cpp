#include "ByteView.h"

#include <cstring>

namespace fdu {

uint16_t ByteView::u16(uint64_t offset) const
{
    if (!contains(offset, 2))
        return 0;
    return uint16_t(data_[offset] | (data_[offset + 1] << 8));
}

uint32_t ByteView::u32(uint64_t offset) const
{
    if (!contains(offset, 4))
        return 0;
    return uint32_t(data_[offset]) | uint32_t(data_[offset + 1]) << 8
         | uint32_t(data_[offset + 2]) << 16 | uint32_t(data_[offset + 3]) << 24;
}

ByteView ByteView::sub(uint64_t offset, uint64_t length) const
{
    if (!contains(offset, length))
        return {};
    return {data_ + offset, size_t(length)};
}

ByteView ByteView::from(uint64_t offset) const
{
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
    return hit ? static_cast<const uint8_t*>(hit) - data_ : -1;
}

} // namespace fdu

/*
 * Writes values byte by byte in little-endian order, calling ensure first so that a write past the
 * end grows the buffer with zero bytes.
 */
#include "fdu/ByteBuffer.h"

#include <cstring>

namespace fdu {

void ByteBuffer::ensure(qsizetype size)
{
    // Only grows; a smaller size leaves the buffer as it is.
    if (bytes_.size() < size)
        bytes_.append(size - bytes_.size(), '\0');
}

void ByteBuffer::put8(qsizetype offset, uint8_t v)
{
    ensure(offset + 1);
    bytes_[offset] = char(v);
}

void ByteBuffer::put16(qsizetype offset, uint16_t v)
{
    ensure(offset + 2);
    // Example: put16(4, 0x1234) stores 0x34 at 4 and 0x12 at 5.
    bytes_[offset] = char(v & 0xFF);
    bytes_[offset + 1] = char(v >> 8);
}

void ByteBuffer::put32(qsizetype offset, uint32_t v)
{
    ensure(offset + 4);
    for (int i = 0; i < 4; ++i)
        bytes_[offset + i] = char((v >> (8 * i)) & 0xFF);
}

void ByteBuffer::putBytes(qsizetype offset, const char* data, qsizetype length)
{
    // A zero or negative length writes nothing and does not grow the buffer.
    if (length <= 0)
        return;
    ensure(offset + length);
    std::memcpy(bytes_.data() + offset, data, size_t(length));
}

} // namespace fdu

#pragma once
// A read-only window on bytes of a file image. Every read is bounds-checked:
// a read outside the window yields 0 and a sub-window outside it is empty, so
// no caller can read past a buffer whatever the file says. Readers still check
// `contains` first to refuse a section whose counts promise more than it holds.

#include <QByteArray>

#include <cstddef>
#include <cstdint>

namespace fdu {

class ByteView {
public:
    ByteView() = default;
    ByteView(const uint8_t* data, size_t size) : data_(data), size_(size) {}
    explicit ByteView(const QByteArray& bytes)
        : data_(reinterpret_cast<const uint8_t*>(bytes.constData())), size_(size_t(bytes.size()))
    {
    }

    const uint8_t* data() const { return data_; }
    size_t size() const { return size_; }
    bool empty() const { return size_ == 0; }

    // True when [offset, offset + length) lies inside the window (no overflow).
    bool contains(uint64_t offset, uint64_t length) const { return offset <= size_ && length <= size_ - offset; }

    uint8_t u8(uint64_t offset) const { return contains(offset, 1) ? data_[offset] : 0; }
    uint16_t u16(uint64_t offset) const
    {
        return contains(offset, 2) ? uint16_t(data_[offset] | (data_[offset + 1] << 8)) : 0;
    }
    int16_t i16(uint64_t offset) const { return int16_t(u16(offset)); }
    uint32_t u32(uint64_t offset) const
    {
        if (!contains(offset, 4))
            return 0;
        return uint32_t(data_[offset]) | uint32_t(data_[offset + 1]) << 8 | uint32_t(data_[offset + 2]) << 16
               | uint32_t(data_[offset + 3]) << 24;
    }

    ByteView sub(uint64_t offset, uint64_t length) const;
    ByteView from(uint64_t offset) const;
    QByteArray toByteArray() const;
    // Position of the first zero byte at or after `offset`, or -1 when there is none.
    int64_t findZero(uint64_t offset) const;

private:
    const uint8_t* data_ = nullptr;
    size_t size_ = 0;
};

} // namespace fdu

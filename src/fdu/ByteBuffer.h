#pragma once
// Little-endian writes into a byte array that grows with zero bytes as needed,
// so a writer never writes past its buffer and every byte it does not set is zero.

#include <QByteArray>

#include <cstdint>

namespace fdu {

class ByteBuffer {
public:
    ByteBuffer() = default;
    explicit ByteBuffer(qsizetype size) : bytes_(size, '\0') {}

    void put8(qsizetype offset, uint8_t v);
    void put16(qsizetype offset, uint16_t v);
    void put32(qsizetype offset, uint32_t v);
    void putBytes(qsizetype offset, const char* data, qsizetype length);
    void putBytes(qsizetype offset, const QByteArray& data) { putBytes(offset, data.constData(), data.size()); }
    // Makes the buffer at least `size` bytes long (zero-filled).
    void ensure(qsizetype size);

    qsizetype size() const { return bytes_.size(); }
    const QByteArray& bytes() const { return bytes_; }
    QByteArray& bytes() { return bytes_; }

private:
    QByteArray bytes_;
};

} // namespace fdu

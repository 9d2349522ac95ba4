/*
 * Computes the section CRC with a 256-entry table built at compile time, one lookup per byte.
 */
#include "fdu/CFdu.h"

#include <array>

namespace fdu {

namespace {

// CRC-32/MPEG-2: polynomial 0x04C11DB7, most significant bit first.
constexpr uint32_t Polynomial = 0x04C11DB7;
constexpr uint32_t InitialValue = 0xFFFFFFFF;

constexpr std::array<uint32_t, 256> makeTable()
{
    std::array<uint32_t, 256> table{};
    for (uint32_t i = 0; i < 256; ++i) {
        // Each entry is its byte in the top eight bits, shifted eight times with the polynomial
        // xored in on each carry.
        uint32_t crc = i << 24;
        for (int bit = 0; bit < 8; ++bit)
            crc = (crc & 0x80000000u) ? (crc << 1) ^ Polynomial : crc << 1;
        table[i] = crc;
    }
    return table;
}

constexpr std::array<uint32_t, 256> CrcTable = makeTable();

} // namespace

uint32_t CFdu::SectionCrc(const uint8_t* data, size_t length)
{
    // No reflection and no final xor: the register is returned as is, so zero length gives
    // 0xFFFFFFFF.
    uint32_t crc = InitialValue;
    for (size_t i = 0; i < length; ++i)
        crc = CrcTable[((crc >> 24) ^ data[i]) & 0xFF] ^ (crc << 8);
    return crc;
}

} // namespace fdu

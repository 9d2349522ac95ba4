#pragma once
// One section of the file: the 16-byte header and its data.

#include "fdu/ByteBuffer.h"
#include "fdu/ByteView.h"

#include <cstdint>

namespace fdu {

// A section as found in an image (or in an unpacked copy).
struct SectionView {
    uint32_t Id = 0;
    uint32_t Length = 0;
    uint32_t Crc = 0;
    uint8_t Packed = 0;
    ByteView data; // the Length data bytes

    // Reads the header at `offset` of `area`. False when the header or the data
    // it announces does not lie wholly inside `area`.
    static bool at(ByteView area, uint64_t offset, SectionView& out);
};

// A section as a writer fills it: id and the plain data (without the header).
struct SectionOut {
    uint32_t Id = 0;
    ByteBuffer data;
};

} // namespace fdu

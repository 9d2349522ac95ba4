/*
 * Reads one section header from a byte view after checking that the header, then the data it
 * announces, lie inside the area.
 */
#include "fdu/Section.h"

#include "fdu/FduFormat.h"

namespace fdu {

bool SectionView::at(ByteView area, uint64_t offset, SectionView& out)
{
    using namespace format;
    if (!area.contains(offset, SectionHeaderSize))
        return false;
    const uint32_t length = area.u32(offset + HeaderLength);
    if (!area.contains(offset + SectionHeaderSize, length))
        return false;
    // Only reached after both checks, so on false `out` is left as it was.
    out.Id = area.u32(offset + HeaderId);
    out.Length = length;
    out.Crc = area.u32(offset + HeaderCrc);
    out.Packed = area.u8(offset + HeaderPacked);
    out.data = area.sub(offset + SectionHeaderSize, length);
    return true;
}

} // namespace fdu

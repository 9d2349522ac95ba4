/*
 * Holds the shared offset arithmetic for sections whose records follow the leading block: record i
 * of size s starts at Records + i*s. Readers take Count as 16 bits and check that the claimed
 * records fit before slicing them. Writers size the buffer for all records up front and store
 * Count cut to 16 bits.
 */
#include "fdu/RecordSection.h"

#include "fdu/FduFormat.h"

namespace fdu::records {

using namespace format;

uint32_t count(const SectionView& section)
{
    return section.data.u16(Count);
}

bool holds(const SectionView& section, uint64_t n, uint32_t size)
{
    // n is 64-bit, so n*size cannot wrap even at 65535 records.
    return section.data.contains(Records, n * size);
}

ByteView record(const SectionView& section, uint32_t index, uint32_t size)
{
    // Widening to 64 bits before the multiply keeps a large index from wrapping around.
    return section.data.sub(Records + uint64_t(index) * size, size);
}

QString countRefusal(uint32_t count)
{
    return QStringLiteral("skipped: count %1 promises more than the section holds").arg(count);
}

SectionOut start(uint32_t id, uint32_t n, uint32_t size)
{
    SectionOut out;
    out.Id = id;
    // The offset of record n is the end of the last record: 3 records of 48 bytes need
    // Records+144.
    out.data.ensure(recordOffset(n, size));
    out.data.put16(Count, uint16_t(n));
    return out;
}

qsizetype recordOffset(uint32_t index, uint32_t size)
{
    return qsizetype(Records) + qsizetype(index) * size;
}

SectionOut fixedBlock(uint32_t id, const uint8_t* block, uint32_t length)
{
    SectionOut out;
    out.Id = id;
    // Here Count holds the block's length in bytes, not a record count.
    out.data.put16(Count, uint16_t(length));
    out.data.putBytes(Records, reinterpret_cast<const char*>(block), length);
    out.data.ensure(Records + length + BlockTrailer);
    return out;
}

} // namespace fdu::records

// Two sections the editor carries through without interpreting them: the stored
// block and up to 20 block records, written back byte for byte.
#include "CFdu.h"

#include "FduFormat.h"
#include "RecordSection.h"

#include <cstring>

namespace fdu {

using namespace format;

bool CFdu::ReadStoredBlock(const SectionView& section)
{
    const uint32_t length = records::count(section);
    if (length != StoredBlockSize)
        return refuse(QStringLiteral("skipped: block of %1 bytes, not %2").arg(length).arg(StoredBlockSize));
    if (!section.data.contains(Records, StoredBlockSize))
        return refuse(records::countRefusal(length));
    std::memcpy(StoredBlock.data(), section.data.sub(Records, StoredBlockSize).data(), StoredBlockSize);
    return true;
}

SectionOut CFdu::WriteStoredBlock()
{
    return records::fixedBlock(Id::StoredBlock, StoredBlock.data(), StoredBlockSize);
}

bool CFdu::ReadBlockRecords(const SectionView& section)
{
    uint32_t count = 0;
    if (!checkedCount(section, BlockRecordSize, count))
        return false;
    const uint32_t n = qMin(count, MaxBlockRecords);
    for (uint32_t i = 0; i < n; ++i)
        std::memcpy(BlockRecords[i].data(), records::record(section, i, BlockRecordSize).data(), BlockRecordSize);
    BlockCount = n;
    return true;
}

SectionOut CFdu::WriteBlockRecords()
{
    const uint32_t n = qMin(BlockCount, MaxBlockRecords);
    SectionOut out = records::start(Id::BlockRecords, n, BlockRecordSize);
    for (uint32_t i = 0; i < n; ++i)
        out.data.putBytes(records::recordOffset(i, BlockRecordSize),
                          reinterpret_cast<const char*>(BlockRecords[i].data()), BlockRecordSize);
    return out;
}

} // namespace fdu

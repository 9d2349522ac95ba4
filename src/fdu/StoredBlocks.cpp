// Two sections the editor carries through without interpreting them: the stored
// block and up to 20 block records, written back byte for byte.
#include "fdu/StoredBlocks.h"

#include "fdu/FduFormat.h"
#include "fdu/RecordSection.h"

#include <cstring>

namespace fdu {

using namespace format;

bool readStoredBlock(LoadContext& load, const SectionView& section)
{
    // For this section the count field is the block's byte length, and it must equal
    // StoredBlockSize exactly.
    const uint32_t length = records::count(section);
    if (length != StoredBlockSize)
        return load.refuse(QStringLiteral("skipped: block of %1 bytes, not %2").arg(length).arg(StoredBlockSize));
    // The length can be right while the data is cut short; the section is refused rather than read
    // past its end.
    if (!section.data.contains(Records, StoredBlockSize))
        return load.refuse(records::countRefusal(length));
    std::memcpy(load.file.StoredBlock.data(), section.data.sub(Records, StoredBlockSize).data(), StoredBlockSize);
    return true;
}

SectionOut writeStoredBlock(const SaveContext& save)
{
    return records::fixedBlock(Id::StoredBlock, save.file.StoredBlock.data(), StoredBlockSize);
}

bool readBlockRecords(LoadContext& load, const SectionView& section)
{
    uint32_t count = 0;
    if (!load.checkedCount(section, BlockRecordSize, count))
        return false;
    // Records past MaxBlockRecords are dropped without a refusal, and BlockCount holds how many
    // were copied.
    const uint32_t n = qMin(count, MaxBlockRecords);
    for (uint32_t i = 0; i < n; ++i)
        std::memcpy(load.file.BlockRecords[i].data(), records::record(section, i, BlockRecordSize).data(),
                    BlockRecordSize);
    load.file.BlockCount = n;
    return true;
}

SectionOut writeBlockRecords(const SaveContext& save)
{
    // The clamp is applied here too, so the loop never indexes BlockRecords past MaxBlockRecords,
    // whatever BlockCount holds.
    const uint32_t n = qMin(save.file.BlockCount, MaxBlockRecords);
    SectionOut out = records::start(Id::BlockRecords, n, BlockRecordSize);
    for (uint32_t i = 0; i < n; ++i)
        out.data.putBytes(records::recordOffset(i, BlockRecordSize),
                          reinterpret_cast<const char*>(save.file.BlockRecords[i].data()), BlockRecordSize);
    return out;
}

} // namespace fdu

#pragma once
// Helpers shared by the readers and writers of the sections that start with the
// 16-byte leading block (uint16 Count, 14 reserved bytes) followed by records.

#include "fdu/Section.h"

#include "tableengine/MemTable.h"

#include <QString>

#include <vector>

namespace fdu::records {

uint32_t count(const SectionView& section);
// True when the data holds `n` records of `size` bytes after the leading block.
bool holds(const SectionView& section, uint64_t n, uint32_t size);
ByteView record(const SectionView& section, uint32_t index, uint32_t size);
QString countRefusal(uint32_t count);

// A writer's section with its Count and room for `n` records of `size` bytes.
SectionOut start(uint32_t id, uint32_t n, uint32_t size);
qsizetype recordOffset(uint32_t index, uint32_t size);
// A section holding one fixed block: Count = its length, the block, three zero bytes.
SectionOut fixedBlock(uint32_t id, const uint8_t* block, uint32_t length);

} // namespace fdu::records

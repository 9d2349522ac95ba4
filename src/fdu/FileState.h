#pragma once
// What the file object knows about the open file between commands: the parts
// of the file the editor carries through, the length a save must fit, and what
// the last load found. A plain value: the window keeps a copy to put back when
// a newer load is refused.

#include "fdu/FduFormat.h"

#include <QByteArray>
#include <QList>
#include <QString>

#include <array>
#include <cstdint>

namespace fdu {

// What the last load found at each section it looked at (for `fdutool info`).
struct SectionReport {
    uint32_t Id = 0;
    uint64_t FileOffset = 0; // of the section header; for a section inside a packed
                             // directory, its offset within the unpacked data
    bool Packed = false;
    uint32_t StoredLength = 0;
    uint32_t UnpackedLength = 0;
    int Depth = 0;  // 0: the section at 1024; 1: listed in its directory
    QString Status; // "loaded", "CRC mismatch", "unknown id", "skipped: <why>", ...

    bool operator==(const SectionReport&) const = default;
};

using GroupNameBlock = std::array<std::array<uint8_t, format::GroupSlotSize>, format::GroupCount>;

struct FileState {
    QString FilePath;
    uint32_t FileSize = 0; // every save writes exactly this many bytes
    QByteArray Version;    // Windows-1251, at most 127 characters
    // The group name slots as last read or written: a save overwrites each name
    // up to its terminating zero and keeps the bytes behind it.
    GroupNameBlock GroupNames{};
    std::array<uint8_t, format::StoredBlockSize> StoredBlock{};
    uint32_t BlockCount = 0;
    std::array<std::array<uint8_t, format::BlockRecordSize>, format::MaxBlockRecords> BlockRecords{};
    // Sections seen by the last load, in the order they were looked at.
    QList<SectionReport> LoadReport;
    // Favourite groups (1 to 16) whose name slot the last load found without its
    // end: each was loaded without a name, the other groups as they were.
    QList<int> GroupNamesWithoutEnd;
    // Timer records (1-based, in the file's order) the last load left out: their
    // start or end has no time of day (an hour above 23 or a minute above 59).
    QList<int> TimersWithoutTime;

    bool operator==(const FileState&) const = default;
};

} // namespace fdu

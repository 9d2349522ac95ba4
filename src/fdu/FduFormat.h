#pragma once
// Layout constants of the receiver's .fdu file. Every number that describes
// the file lives here, named; the section files take their offsets from here.

#include "datamodule/DomainValues.h"

#include <cstdint>

namespace fdu::format {

// ---- container
constexpr uint32_t LeadInSize = 1024; // zero bytes before the first section
constexpr uint32_t FirstSectionOffset = 1024;
constexpr uint32_t SectionHeaderSize = 16;
constexpr uint32_t MinFileSize = FirstSectionOffset + SectionHeaderSize;
constexpr uint32_t MaxFileSize = 16u << 20;    // far beyond any receiver file; larger is refused unread
constexpr uint32_t ImageBufferSize = 1u << 20; // image size the receiver's files are made for
constexpr uint32_t SectionAlignment = 4;
constexpr int CompressionLevel = 10; // libdeflate's level, see SectionPacker.h

// Section header fields
constexpr uint32_t HeaderId = 0;
constexpr uint32_t HeaderLength = 4;
constexpr uint32_t HeaderCrc = 8;
constexpr uint32_t HeaderPacked = 12;
constexpr uint8_t IdFamily = 0xFD; // top byte of every section id
constexpr uint8_t PackedPlain = 0;
constexpr uint8_t PackedZlib = 1;
// Far beyond any section of the receiver's files; a stream that gives more is
// not inflated to its end.
constexpr uint32_t MaxUnpackedSection = 64u << 20;
// All the packed sections of one file together: a file whose streams give
// more is not inflated further (a receiver's file unpacks to a few MiB).
constexpr uint64_t MaxUnpackedFile = 64u << 20;

// ---- section ids
namespace Id {
constexpr uint32_t Directory = 0xFD010000;
constexpr uint32_t Version = 0xFD020100;
constexpr uint32_t TvServices = 0xFD030100;
constexpr uint32_t RadioServices = 0xFD030101;
constexpr uint32_t Satellites = 0xFD030200;
constexpr uint32_t Transponders = 0xFD030300;
constexpr uint32_t Transponders2 = 0xFD030301;
constexpr uint32_t Transponders3 = 0xFD030302;
constexpr uint32_t Lnbs = 0xFD030400;
constexpr uint32_t FavGroups = 0xFD030500;
constexpr uint32_t ServiceNames = 0xFD040000;
constexpr uint32_t NetworkNames = 0xFD040001;
constexpr uint32_t StoredBlock = 0xFD050100;
constexpr uint32_t Timers = 0xFD050200;
constexpr uint32_t BlockRecords = 0xFD050300;
} // namespace Id

// ---- directory (offsets relative to the directory data)
constexpr uint32_t DirCount = 0;
constexpr uint32_t DirEntries = 8;
constexpr uint32_t DirEntrySize = 92;
constexpr uint32_t DirMaxEntries = 64;
constexpr uint32_t DirSections = DirEntries + DirEntrySize * DirMaxEntries; // 5896
constexpr uint32_t EntryId = 0;
constexpr uint32_t EntryOffset = 4;
constexpr uint32_t EntrySize = 8;
constexpr uint32_t EntryUnused = 0xFFFFFFFF;
constexpr uint8_t EntryFill = 0xFF;

// ---- leading block shared by the record sections
constexpr uint32_t Count = 0;        // uint16
constexpr uint32_t Records = 16;     // first record
constexpr uint32_t BlockTrailer = 3; // zero bytes after a fixed block

// ---- record sections
constexpr uint32_t LnbRecordSize = 28;
constexpr uint32_t MaxLnbs = dm::LnbRecordsInFile;
constexpr uint32_t SatelliteRecordSize = 48;
constexpr uint32_t MaxSatellites = 250;
constexpr uint32_t TransponderRecordSize = 16;
constexpr uint32_t MaxTransponders = 8000;
constexpr uint32_t ServiceRecordSize = 40;
constexpr uint32_t TimerRecordSize = 20;
constexpr uint32_t TimerCountLimit = 64; // more loads, but the reader reports failure
constexpr uint32_t BlockRecordSize = 124;
constexpr uint32_t MaxBlockRecords = 20;
constexpr uint32_t StoredBlockSize = 1836;
constexpr uint32_t GroupSlotSize = 128;
constexpr uint32_t GroupCount = dm::FavouriteGroupCount;
constexpr uint32_t GroupBlockSize = GroupSlotSize * GroupCount; // 2048

// ---- names
constexpr int NameFieldWidth = 32; // satellite names, name-table entries
constexpr int GroupNameWidth = 128;
constexpr int MaxEncodedName = 128;
constexpr uint32_t NameOffsetSize = 4;
constexpr uint8_t MaxCodePageSelector = dm::MaxCodePageSelector; // a name may begin with a selector byte 1..9
constexpr uint32_t VersionWritten = 16;                          // characters of the version text written back
constexpr uint32_t VersionLength = 19;
constexpr uint32_t VersionMaxScan = 128; // the text must end within these bytes
constexpr int VersionMaxChars = 127;

// ---- keys a save can renumber
constexpr int SatIndexMapSize = dm::SatelliteKeyCount;
constexpr int TpIndexMapSize = dm::TransponderKeyCount;
constexpr uint16_t NoIndex = 0xFFFF; // written for a reference to a row that is gone

// ---- timers
constexpr uint32_t MjdOf1945 = 31456;     // day number of 1 January 1945
constexpr uint16_t TimerMarker8 = 0x00FF; // uint16 at record offset 8
constexpr uint8_t TimerMarker19 = 1;      // byte at record offset 19

} // namespace fdu::format

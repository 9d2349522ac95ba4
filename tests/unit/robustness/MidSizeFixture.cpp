/*
 * Builds a mid-size channel file from generated records and finds the CRC-checked data in any
 * image. Each helper makes one section's payload with fixed values derived from the loop index.
 * midSizeFile hands these to FduBuilder in a fixed order, each with its storage mode. It builds
 * once to read the directory's length, then builds again with the file size cut to end where the
 * directory data ends. crcCheckedData reads an image's directory directly, without the loader, and
 * lists the data ranges of the plain sections whose CRC field is non-zero.
 */
#include "MidSizeFixture.h"

#include "FduBuilder.h"
#include "FduRecords.h"
#include "fdu/ByteView.h"
#include "fdu/FduFormat.h"

namespace robustness {

using namespace fdutest;
using namespace fdu::format;

namespace {

// Counts shared by the helpers. Services 0 to 59 form the TV section and 60 to 99 the radio
// section, so 60 and 40. Transponder, satellite and group indices wrap by these counts.
constexpr int LnbCount = 5;
constexpr int SatelliteCount = 4;
constexpr int TransponderCount = 50;
constexpr int ServiceCount = 100;
constexpr int TvCount = 60;
constexpr int GroupsUsed = 4;
constexpr int TimerCount = 6;

QList<QByteArray> lnbs()
{
    QList<QByteArray> out;
    for (int i = 0; i < LnbCount; ++i)
        out.append(lnbRecord(1, 9750, 10600, uint8_t(0x21 + i)));
    return out;
}

QList<QByteArray> satellites()
{
    // Satellite i gets the position 192 - 70 * i, which is 192, 122, 52 and -18, and i as its last
    // two arguments.
    const QByteArray names[SatelliteCount] = {"Astra 19.2E", "Hotbird 13E", "\xc1\xd4\xc5\xc0\xdb 36E", "Amos 4W"};
    QList<QByteArray> out;
    for (int i = 0; i < SatelliteCount; ++i)
        out.append(satelliteRecord(names[i], int16_t(192 - 70 * i), uint8_t(i), uint16_t(i)));
    return out;
}

QList<QByteArray> transponders()
{
    QList<QByteArray> out;
    // Frequencies step by 37 from 10700, so the last of the 50 is 10700 + 37 * 49 = 12513.
    // Satellites are assigned round robin by i mod 4, and the last argument alternates between 0
    // and 1.
    for (int i = 0; i < TransponderCount; ++i)
        out.append(transponderRecord(uint16_t(10700 + 37 * i), 27500, uint16_t(i % SatelliteCount), uint16_t(i),
                                     uint16_t(i & 1)));
    return out;
}

QList<QByteArray> networkNames()
{
    QList<QByteArray> out;
    for (int i = 0; i < TransponderCount; ++i)
        out.append("Net " + QByteArray::number(i));
    return out;
}

// Service names in file form: some Cyrillic (8859-5 letters), one with a
// code-page selector, one blank, one with the emphasis codes.
QList<QByteArray> serviceNames()
{
    QList<QByteArray> out;
    // Indices 0, 7, 14 and so on get Cyrillic names before the fixed overrides below. Indices 0
    // and 7 therefore stay Cyrillic, while 3, 5 and 8 take their special names.
    for (int i = 0; i < ServiceCount; ++i) {
        QByteArray name = "Channel " + QByteArray::number(i);
        if (i % 7 == 0)
            name = "\xbf\xd5\xe0\xd2\xeb\xd9 " + QByteArray::number(i); // Первый
        out.append(name);
    }
    out[3] = "\x05"
             "Selector";
    out[5] = "  ";
    out[8] = "\x86News\x87 24";
    return out;
}

QByteArray services(bool tv)
{
    QList<QByteArray> records;
    // tv selects indices 0 to 59 and radio 60 to 99. Service i points at name i in the name table
    // and at transponder i mod 50.
    const int first = tv ? 0 : TvCount;
    const int last = tv ? TvCount : ServiceCount;
    for (int i = first; i < last; ++i) {
        ServiceFields f;
        f.svcId = uint16_t(100 + i);
        f.nameIndex = uint16_t(i);
        f.tpIdx = uint16_t(i % TransponderCount);
        // Every fifth service belongs to one favourite group, bit i mod 4: service 0 gets bit 0, 5
        // gets bit 1, 10 gets bit 2. Every eleventh service gets a CA system id, and the audio
        // word holds 200 + i shifted left by 3.
        f.favIdx = i % 5 == 0 ? (1u << (i % GroupsUsed)) : 0;
        f.caSystemId = i % 11 == 0 ? 0x00000400 : 0;
        f.audioWord = uint16_t((200 + i) << 3);
        records.append(serviceRecord(f));
    }
    return recordData(uint16_t(records.size()), records);
}

QByteArray groups()
{
    // Each name is written at the start of its fixed-size slot in a zeroed block, so the rest of
    // each slot and every slot past the fourth stays zero. The count passed to recordData is the
    // block size, and a zeroed trailer follows.
    QByteArray block(GroupBlockSize, '\0');
    const QByteArray names[GroupsUsed] = {"News", "Sport", "\xc4\xd5\xe2\xe1\xda\xd8\xd5", "Music"};
    for (int g = 0; g < GroupsUsed; ++g)
        block.replace(g * GroupSlotSize, names[g].size(), names[g]);
    QByteArray data = recordData(uint16_t(GroupBlockSize), {block});
    return data + QByteArray(BlockTrailer, '\0');
}

QByteArray timers()
{
    QList<QByteArray> records;
    for (int i = 0; i < TimerCount; ++i) {
        TimerFields f;
        f.startHour = uint8_t(18 + i % 5);
        // The end hour wraps past midnight: for i = 4 the start is 22 and the end is (22 + 2) % 24
        // = 0.
        f.endHour = uint8_t((f.startHour + 2) % 24);
        f.startDay = uint16_t(51544 + 30 * i);
        f.serviceNumber = uint16_t(i * 3);
        f.mode = i % 2 ? 0x21 : 0x10;
        f.days = uint8_t(i * 9);
        records.append(timerRecord(f));
    }
    return recordData(uint16_t(records.size()), records);
}

QByteArray storedBlock()
{
    QByteArray block(StoredBlockSize, '\0');
    // Byte i holds i * 31 truncated to a byte (0, 31, 62, ...), so the block is not uniform and
    // the content must come back byte for byte.
    for (int i = 0; i < block.size(); ++i)
        block[i] = char(i * 31);
    return recordData(uint16_t(StoredBlockSize), {block}) + QByteArray(BlockTrailer, '\0');
}

QByteArray blockRecords()
{
    QList<QByteArray> records;
    for (int r = 0; r < 3; ++r)
        records.append(QByteArray(BlockRecordSize, char(0x40 + r)));
    return recordData(uint16_t(records.size()), records);
}

} // namespace

QByteArray midSizeFile()
{
    FduBuilder b;
    b.plain(Id::Version, QByteArray("Z7X0 V2.3.17", 13))
        .checked(Id::Lnbs, recordData(LnbCount, lnbs()))
        .checked(Id::Satellites, recordData(SatelliteCount, satellites()))
        .checked(Id::Transponders, recordData(TransponderCount, transponders()))
        .packed(Id::TvServices, services(true))
        .checked(Id::RadioServices, services(false))
        .packed(Id::ServiceNames, nameTableData(serviceNames()))
        .plain(Id::NetworkNames, nameTableData(networkNames()))
        .packed(Id::StoredBlock, storedBlock())
        .checked(Id::Timers, timers())
        .checked(Id::FavGroups, groups())
        .plain(Id::BlockRecords, blockRecords());
    // The first build is only measured. The directory's length is read from its section header,
    // and the file is rebuilt with fileSize set to the end of that data.
    const QByteArray padded = b.build();
    const uint32_t used = FirstSectionOffset + SectionHeaderSize
                          + fdu::ByteView(padded).u32(FirstSectionOffset + HeaderLength);
    return b.fileSize(used).build();
}

QList<ByteRange> crcCheckedData(const QByteArray& image)
{
    const fdu::ByteView v(image);
    // The directory's data begins right after the first section's header, and entry offsets count
    // from there.
    const uint64_t dir = FirstSectionOffset + SectionHeaderSize;
    QList<ByteRange> out;
    const uint32_t count = v.u16(dir + DirCount);
    // The count read from the file is capped at DirMaxEntries, so a large count stops at the
    // directory's entry slots. Entries marked EntryUnused are skipped.
    for (uint32_t k = 0; k < count && k < DirMaxEntries; ++k) {
        const uint32_t offset = v.u32(dir + DirEntries + uint64_t(DirEntrySize) * k + EntryOffset);
        if (offset == EntryUnused)
            continue;
        const uint64_t at = dir + offset;
        // Packed sections and plain sections whose CRC field is 0 are left out. Each range runs
        // from just after the section header over the length the header declares.
        if (v.u8(at + HeaderPacked) == PackedPlain && v.u32(at + HeaderCrc) != 0)
            out.append(
                {at + SectionHeaderSize, at + SectionHeaderSize + v.u32(at + HeaderLength), v.u32(at + HeaderId)});
    }
    return out;
}

} // namespace robustness

/*
 * Writes fixture records into zero-filled buffers of each record's file size and sets only the
 * fields the tests use, so the bytes at every other offset stay zero.
 */
#include "FduRecords.h"

#include "fdu/ByteBuffer.h"

namespace fdutest {

// The name is cut to 32 bytes at offsets 0 to 31, and a shorter name is followed by zeros. The
// signed USALS value keeps its 16-bit two's-complement pattern, so -15 is stored as 0xFFF1.
QByteArray satelliteRecord(const QByteArray& fileName, int16_t usalsTenths, uint8_t lnbIndex, uint16_t position)
{
    fdu::ByteBuffer r(48);
    r.putBytes(0, fileName.left(32));
    r.put16(32, uint16_t(usalsTenths));
    r.put16(34, position);
    r.put8(36, lnbIndex);
    return r.bytes();
}

QByteArray lnbRecord(uint8_t type, uint16_t lowFreq, uint16_t highFreq, uint8_t flags)
{
    fdu::ByteBuffer r(28);
    r.put8(0, type);
    r.put16(4, lowFreq);
    r.put16(6, highFreq);
    r.put8(13, flags);
    return r.bytes();
}

QByteArray transponderRecord(uint16_t freq, uint16_t sr, uint16_t satIdx, uint16_t nameIndex, uint16_t bits)
{
    fdu::ByteBuffer r(16);
    r.put16(0, freq);
    r.put16(2, sr);
    r.put16(8, satIdx);
    r.put16(10, nameIndex);
    r.put16(12, bits);
    return r.bytes();
}

// audioWord goes in as one word at offset 10, already packed by the caller.
QByteArray serviceRecord(const ServiceFields& f)
{
    fdu::ByteBuffer r(40);
    r.put16(0, f.svcId);
    r.put16(10, f.audioWord);
    r.put16(12, f.nameIndex);
    r.put16(14, f.tpIdx);
    r.put32(16, f.favIdx);
    r.put32(20, f.caSystemId);
    return r.bytes();
}

QByteArray timerRecord(const TimerFields& f)
{
    fdu::ByteBuffer r(20);
    r.put8(0, f.startMinute);
    r.put8(1, f.startHour);
    r.put16(2, f.startDay);
    r.put8(4, f.endMinute);
    r.put8(5, f.endHour);
    r.put16(10, f.serviceNumber);
    r.put8(16, f.mode);
    r.put8(17, f.type);
    r.put8(18, f.days);
    return r.bytes();
}

} // namespace fdutest

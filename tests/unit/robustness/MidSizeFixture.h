#pragma once
// A channel file of the size people have, in the file's own form: five LNBs,
// four satellites, 50 transponders, 100 named TV and radio services, four
// favourite groups, timers and both kept blocks. Its sections are stored in
// all three ways the loader meets: plain with a CRC, plain without, packed.

#include <QByteArray>
#include <QList>

#include <cstdint>

namespace robustness {

// The file, exactly as long as its directory needs.
QByteArray midSizeFile();

struct ByteRange {
    uint64_t begin = 0;
    uint64_t end = 0; // one past the last byte
    uint32_t id = 0;  // the section's id
    bool holds(uint64_t offset) const { return offset >= begin && offset < end; }
};
// The data of every section listed in `image`'s directory that is plain and
// carries a CRC, as file offsets.
QList<ByteRange> crcCheckedData(const QByteArray& image);

} // namespace robustness

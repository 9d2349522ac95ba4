#pragma once
// Packs the sections of one save as zlib streams (RFC 1950) at level 9. One
// compressor serves the whole save: setting up zlib's buffers for each of the
// twelve sections anew made a save spend most of its time getting and
// returning memory.

#include <QByteArray>

#include <zlib.h>

namespace fdu {

class SectionPacker {
public:
    SectionPacker(); // throws std::bad_alloc when zlib gets no memory
    ~SectionPacker();
    SectionPacker(const SectionPacker&) = delete;
    SectionPacker& operator=(const SectionPacker&) = delete;

    QByteArray pack(const QByteArray& plain);

private:
    z_stream stream_{};
};

} // namespace fdu

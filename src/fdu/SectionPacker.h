#pragma once
// Packs the data of a section as a zlib stream (RFC 1950, header 0x78 0xDA)
// with libdeflate at CompressionLevel. Level 10 of libdeflate gave the large
// list 6 % fewer packed bytes than zlib's level 9 in a quarter of its time
// (bench/README.md, BM_DeflaterChoice). A packer holds a compressor of about a
// megabyte: one per thread, reused for every section that thread packs.
//
// For a few small sections zlib's level 9 gives a shorter stream. A list that
// does not fit its file with libdeflate's streams is packed again with zlib's
// level 9 and keeps the shorter stream of each section (SaveDriver), so whether
// a list fits never depends on the compressor: what zlib's level 9 fits, fits.

#include <QByteArray>

struct libdeflate_compressor;

namespace fdu {

class SectionPacker {
public:
    SectionPacker(); // throws std::bad_alloc when there is no memory for the compressor
    ~SectionPacker();
    SectionPacker(const SectionPacker&) = delete;
    SectionPacker& operator=(const SectionPacker&) = delete;

    QByteArray pack(const QByteArray& plain);
    // The same data as one zlib stream at zlib's level 9.
    static QByteArray packZlib9(const QByteArray& plain);

private:
    libdeflate_compressor* compressor_;
};

} // namespace fdu

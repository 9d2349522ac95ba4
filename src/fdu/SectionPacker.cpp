/*
 * Each SectionPacker holds one libdeflate compressor and packs data into zlib-format streams;
 * packZlib9 uses the zlib library at its best level and needs no object. Both size the output to
 * the library's worst-case bound, cut it to the bytes written, and report any failure as
 * std::bad_alloc, so callers treat every packing error the same way.
 */
#include "fdu/SectionPacker.h"

#include "fdu/FduFormat.h"

#include <libdeflate.h>
#include <zlib.h>

#include <new>

namespace fdu {

SectionPacker::SectionPacker() : compressor_(libdeflate_alloc_compressor(format::CompressionLevel))
{
    // A null compressor means allocation failed; throwing here means pack never has to check for a
    // missing compressor.
    if (!compressor_)
        throw std::bad_alloc();
}

SectionPacker::~SectionPacker()
{
    libdeflate_free_compressor(compressor_);
}

QByteArray SectionPacker::pack(const QByteArray& plain)
{
    const size_t length = size_t(plain.size());
    QByteArray packed(qsizetype(libdeflate_zlib_compress_bound(compressor_, length)), Qt::Uninitialized);
    // The bound leaves room for the whole stream, so the call cannot run short.
    const size_t written = libdeflate_zlib_compress(compressor_, plain.constData(), length, packed.data(),
                                                    size_t(packed.size()));
    // The library signals failure by writing nothing, and that is reported as std::bad_alloc like
    // the other failures.
    if (written == 0)
        throw std::bad_alloc();
    packed.truncate(qsizetype(written));
    return packed;
}

QByteArray SectionPacker::packZlib9(const QByteArray& plain)
{
    // compress2 uses length both ways: it takes the buffer's capacity in and gives the written
    // size back, which truncate then uses.
    uLongf length = compressBound(uLong(plain.size()));
    QByteArray packed(qsizetype(length), Qt::Uninitialized);
    const int rc = compress2(reinterpret_cast<Bytef*>(packed.data()), &length,
                             reinterpret_cast<const Bytef*>(plain.constData()), uLong(plain.size()),
                             Z_BEST_COMPRESSION);
    if (rc != Z_OK)
        throw std::bad_alloc();
    packed.truncate(qsizetype(length));
    return packed;
}

} // namespace fdu

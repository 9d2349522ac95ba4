#include "SectionPacker.h"

#include "FduFormat.h"

#include <new>

namespace fdu {

SectionPacker::SectionPacker()
{
    if (deflateInit(&stream_, format::CompressionLevel) != Z_OK)
        throw std::bad_alloc();
}

SectionPacker::~SectionPacker()
{
    deflateEnd(&stream_);
}

QByteArray SectionPacker::pack(const QByteArray& plain)
{
    if (deflateReset(&stream_) != Z_OK)
        throw std::bad_alloc();
    QByteArray packed(qsizetype(deflateBound(&stream_, uLong(plain.size()))), '\0');
    stream_.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(plain.constData()));
    stream_.avail_in = uInt(plain.size());
    stream_.next_out = reinterpret_cast<Bytef*>(packed.data());
    stream_.avail_out = uInt(packed.size());
    // deflateBound leaves room for the whole stream, so one call finishes it.
    if (deflate(&stream_, Z_FINISH) != Z_STREAM_END)
        throw std::bad_alloc();
    packed.truncate(qsizetype(stream_.total_out));
    return packed;
}

} // namespace fdu

#include "fdu/SectionInflater.h"

#include <libdeflate.h>
#include <zlib.h>

#include <algorithm>
#include <array>
#include <new>

namespace fdu {

namespace {

constexpr size_t ChunkSize = 64 * 1024;
// The copy starts with room for a whole section of the receiver's files (or the
// declared length, when less) and doubles from there: a declared length alone
// never gets more. Growing in small steps made inflating three times slower.
constexpr uint64_t FirstRoom = 1u << 20;

// Ends the stream whichever way the inflation is left.
class InflateStream {
public:
    explicit InflateStream(ByteView packed)
    {
        if (inflateInit(&zs_) != Z_OK)
            throw std::bad_alloc();
        zs_.next_in = const_cast<Bytef*>(packed.data());
        zs_.avail_in = uInt(packed.size());
    }
    ~InflateStream() { inflateEnd(&zs_); }
    InflateStream(const InflateStream&) = delete;
    InflateStream& operator=(const InflateStream&) = delete;

    z_stream* operator->() { return &zs_; }
    z_stream* get() { return &zs_; }

private:
    z_stream zs_{};
};

// The whole stream in one call, when it ends cleanly within `keep` bytes: the
// common case, a section that unpacks to the length its header gives. Anything
// else (a longer stream, a damaged one) is left to the step-by-step inflation
// below, which judges it as always.
bool inflateWhole(ByteView packed, uint64_t keep, QByteArray& out, Inflated& result)
{
    if (keep == 0 || keep > FirstRoom)
        return false;
    libdeflate_decompressor* d = libdeflate_alloc_decompressor();
    if (!d)
        throw std::bad_alloc();
    const qsizetype base = out.size();
    out.resize(base + qsizetype(keep));
    size_t produced = 0;
    const libdeflate_result rc = libdeflate_zlib_decompress_ex(d, packed.data(), size_t(packed.size()),
                                                               out.data() + base, size_t(keep), nullptr, &produced);
    libdeflate_free_decompressor(d);
    if (rc != LIBDEFLATE_SUCCESS) {
        out.resize(base);
        return false;
    }
    out.resize(base + qsizetype(produced));
    result = {Inflated::Clean, produced};
    return true;
}

} // namespace

Inflated inflateSection(ByteView packed, uint64_t keep, uint64_t limit, QByteArray& out)
{
    keep = std::min(keep, limit);
    if (Inflated whole; inflateWhole(packed, keep, out, whole))
        return whole;
    InflateStream zs(packed);
    const qsizetype base = out.size();
    uint64_t kept = 0;
    // Bytes past `keep` are inflated only for the check at the end of the stream.
    std::array<char, ChunkSize> discard;
    Inflated result;
    for (;;) {
        char* to = discard.data();
        uint64_t room = discard.size();
        if (kept < keep) {
            // Straight into the copy, which grows as the stream proves it holds more.
            room = std::min(keep - kept, std::max(FirstRoom, kept));
            out.resize(base + qsizetype(kept + room));
            to = out.data() + base + kept;
        }
        zs->next_out = reinterpret_cast<Bytef*>(to);
        zs->avail_out = uInt(room);
        const int rc = inflate(zs.get(), Z_NO_FLUSH);
        if (rc == Z_MEM_ERROR)
            throw std::bad_alloc();
        const uint64_t got = room - zs->avail_out;
        if (kept < keep)
            kept += got;
        result.produced += got;
        if (rc == Z_STREAM_END)
            result.outcome = Inflated::Clean;
        else if (result.produced > limit)
            result.outcome = Inflated::TooLong;
        // A data or dictionary error, or no progress: all input used and no end.
        else if ((rc == Z_OK || rc == Z_BUF_ERROR) && got > 0)
            continue;
        out.resize(base + qsizetype(kept));
        return result;
    }
}

} // namespace fdu

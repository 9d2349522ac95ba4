#include "SectionInflater.h"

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

} // namespace

Inflated inflateSection(ByteView packed, uint64_t keep, uint64_t limit, QByteArray& out)
{
    InflateStream zs(packed);
    keep = std::min(keep, limit);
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

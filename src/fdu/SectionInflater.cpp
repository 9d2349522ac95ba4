#include "SectionInflater.h"

#include <zlib.h>

#include <algorithm>
#include <array>
#include <new>

namespace fdu {

namespace {

constexpr size_t ChunkSize = 64 * 1024;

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
    std::array<char, ChunkSize> chunk;
    Inflated result;
    for (;;) {
        zs->next_out = reinterpret_cast<Bytef*>(chunk.data());
        zs->avail_out = uInt(chunk.size());
        const int rc = inflate(zs.get(), Z_NO_FLUSH);
        if (rc == Z_MEM_ERROR)
            throw std::bad_alloc();
        const uint64_t got = chunk.size() - zs->avail_out;
        const uint64_t kept = std::min(got, keep - std::min(keep, result.produced));
        out.append(chunk.data(), qsizetype(kept));
        result.produced += got;
        if (rc == Z_STREAM_END) {
            result.outcome = Inflated::Clean;
            return result;
        }
        if (result.produced > limit) {
            result.outcome = Inflated::TooLong;
            return result;
        }
        // A data or dictionary error, or no progress: all input used and no end.
        if ((rc != Z_OK && rc != Z_BUF_ERROR) || got == 0)
            return result;
    }
}

} // namespace fdu

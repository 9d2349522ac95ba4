#pragma once
// Inflates the zlib stream (RFC 1950) of a packed section. The header's length
// is outside input, so it is never allocated up front: the output starts with
// room for a receiver-sized section at most and grows with what the stream gives.
// The whole stream is always inflated, so its end and its Adler-32 are checked
// even when the header asks for fewer bytes. A stream that ends cleanly within
// the length asked for is inflated by libdeflate in one call (about three times
// as fast); every other stream goes through zlib's inflate step by step.

#include "fdu/ByteView.h"

#include <QByteArray>

#include <cstdint>

namespace fdu {

struct Inflated {
    enum Outcome {
        Clean,   // the stream ended and its Adler-32 matched
        Broken,  // not a zlib stream, damaged, or cut off before its end
        TooLong, // gave more than `limit` bytes; not inflated to its end
    };
    Outcome outcome = Broken;
    uint64_t produced = 0; // bytes the stream gave (up to its end, or until stopped)
};

// Appends the first `keep` bytes of the output to `out`; stops with TooLong
// once the output passes `limit`. Throws std::bad_alloc when memory runs out.
Inflated inflateSection(ByteView packed, uint64_t keep, uint64_t limit, QByteArray& out);

} // namespace fdu

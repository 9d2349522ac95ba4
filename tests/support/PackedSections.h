#pragma once
// The packed sections of a file image with their plain bytes: the input of the
// bare zlib references the load and save figures are compared with.

#include "fdu/ByteView.h"

#include <QByteArray>

#include <cstdint>
#include <vector>

namespace bench {

struct PackedSection {
    uint32_t id = 0;
    QByteArray packed; // the stored zlib stream
    QByteArray plain;  // what it unpacks to
};

// The section at 1024 and the sections its directory lists, packed ones only.
std::vector<PackedSection> packedSections(const QByteArray& image);

// zlib's own inflate of `packed`; a null array when zlib refuses the stream or it
// does not give exactly `length` bytes.
QByteArray zlibInflate(fdu::ByteView packed, qsizetype length);

// The bare zlib work on the same bytes, on one thread; deflateAll (level 9)
// returns the packed total.
void inflateAll(const std::vector<PackedSection>& sections, QByteArray& scratch);
size_t deflateAll(const std::vector<PackedSection>& sections, QByteArray& scratch);

} // namespace bench

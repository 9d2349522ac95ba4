#pragma once
// The packed sections of a file image with their plain bytes: the input of the
// bare zlib references the load and save figures are compared with.

#include <QByteArray>

#include <vector>

namespace bench {

struct PackedSection {
    QByteArray packed; // the stored zlib stream
    QByteArray plain;  // what it unpacks to
};

// The section at 1024 and the sections its directory lists, packed ones only.
std::vector<PackedSection> packedSections(const QByteArray& image);

// The bare zlib work on the same bytes, on one thread; deflateAll (level 9)
// returns the packed total.
void inflateAll(const std::vector<PackedSection>& sections, QByteArray& scratch);
size_t deflateAll(const std::vector<PackedSection>& sections, QByteArray& scratch);

} // namespace bench

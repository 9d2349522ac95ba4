/*
 * Pulls the zlib-packed sections out of a saved image so that zlib alone can be timed on the same
 * bytes. collect starts at the section at FirstSectionOffset and descends into directories through
 * their entries. It records each packed section with its stored and inflated bytes. inflateAll and
 * deflateAll repeat the bare zlib work over that list.
 */
#include "PackedSections.h"

#include "fdu/FduFormat.h"
#include "fdu/Section.h"

#include <zlib.h>

#include <stdexcept>

namespace bench {

using namespace fdu::format;

namespace {

// The reference stays zlib's own best level, whatever deflater the save uses.
constexpr int ZlibLevel = 9;

QByteArray inflated(const fdu::SectionView& section)
{
    // A packed section keeps its plain length in the header's Crc.
    const QByteArray plain = zlibInflate(section.data, qsizetype(section.Crc));
    // Throws instead of returning empty, so a damaged image stops the benchmark.
    if (plain.isNull())
        throw std::runtime_error("broken packed section in the benchmark image");
    return plain;
}

// A packed directory is inflated first, and its entries are read from the plain bytes with offsets
// relative to that data. Only directory sections are descended into.
void collect(const fdu::SectionView& section, std::vector<PackedSection>& out)
{
    QByteArray plain;
    fdu::ByteView data = section.data;
    if (section.Packed == PackedZlib) {
        plain = inflated(section);
        out.push_back({section.Id, section.data.toByteArray(), plain});
        data = fdu::ByteView(plain);
    }
    if (section.Id != Id::Directory)
        return;
    const uint32_t count = data.u16(DirCount);
    for (uint32_t i = 0; i < count; ++i) {
        const uint32_t offset = data.u32(DirEntries + DirEntrySize * i + EntryOffset);
        fdu::SectionView child;
        if (offset != EntryUnused && fdu::SectionView::at(data, offset, child))
            collect(child, out);
    }
}

} // namespace

QByteArray zlibInflate(fdu::ByteView packed, qsizetype length)
{
    QByteArray plain(length + 1, '\0'); // one more: a longer stream is caught
    uLongf got = uLongf(plain.size());
    // For length 100, a 101-byte stream fills the extra byte and gives got 101, and a longer one
    // fails with a buffer error. Either way the result is null, as it is for a shorter stream.
    if (uncompress(reinterpret_cast<Bytef*>(plain.data()), &got, packed.data(), uLong(packed.size())) != Z_OK
        || got != uLongf(length))
        return {};
    plain.truncate(length);
    return plain;
}

std::vector<PackedSection> packedSections(const QByteArray& image)
{
    std::vector<PackedSection> out;
    fdu::SectionView first;
    if (!fdu::SectionView::at(fdu::ByteView(image), FirstSectionOffset, first))
        throw std::runtime_error("no section at 1024 in the benchmark image");
    collect(first, out);
    return out;
}

void inflateAll(const std::vector<PackedSection>& sections, QByteArray& scratch)
{
    for (const PackedSection& s : sections) {
        // Each section inflates into scratch, resized to its known plain length, overwriting the
        // previous one.
        scratch.resize(s.plain.size());
        uLongf length = uLongf(scratch.size());
        uncompress(reinterpret_cast<Bytef*>(scratch.data()), &length,
                   reinterpret_cast<const Bytef*>(s.packed.constData()), uLong(s.packed.size()));
    }
}

size_t deflateAll(const std::vector<PackedSection>& sections, QByteArray& scratch)
{
    size_t total = 0;
    for (const PackedSection& s : sections) {
        // Each stream goes into scratch sized by compressBound, and the total adds up the lengths
        // compress2 reports.
        uLongf length = compressBound(uLong(s.plain.size()));
        scratch.resize(qsizetype(length));
        compress2(reinterpret_cast<Bytef*>(scratch.data()), &length,
                  reinterpret_cast<const Bytef*>(s.plain.constData()), uLong(s.plain.size()), ZlibLevel);
        total += length;
    }
    return total;
}

} // namespace bench

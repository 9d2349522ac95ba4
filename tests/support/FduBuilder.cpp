/*
 * Builds test file images byte by byte. FduBuilder collects section descriptions in order,
 * sectionBytes turns each into a header plus stored bytes, and build places them behind a
 * directory section at FirstSectionOffset. Count, file size, directory CRC and every header field
 * can be forced, so damaged images come from the same path as good ones. savedSection and
 * savedSectionOffset walk a saved image's directory back to one section's plain data.
 */
#include "FduBuilder.h"

#include "fdu/CFdu.h"
#include "fdu/FduFormat.h"

#include <QFile>

#include <zlib.h>

namespace fdutest {

using namespace fdu::format;

QByteArray zlibPack(const QByteArray& plain)
{
    uLongf length = compressBound(uLong(plain.size()));
    QByteArray out(qsizetype(length), '\0');
    compress2(reinterpret_cast<Bytef*>(out.data()), &length, reinterpret_cast<const Bytef*>(plain.constData()),
              uLong(plain.size()), 9);
    out.truncate(qsizetype(length));
    return out;
}

namespace {

// Rounds up to a multiple of 4: 5 gives 8, and 8 stays 8.
uint32_t alignUp(uint32_t v)
{
    return (v + 3) / 4 * 4;
}

} // namespace

FduBuilder& FduBuilder::plain(uint32_t id, const QByteArray& data)
{
    return section({id, data});
}

FduBuilder& FduBuilder::checked(uint32_t id, const QByteArray& data)
{
    FixtureSection s{id, data};
    s.withCrc = true;
    return section(s);
}

FduBuilder& FduBuilder::packed(uint32_t id, const QByteArray& data)
{
    FixtureSection s{id, data};
    s.packed = true;
    return section(s);
}

FduBuilder& FduBuilder::section(const FixtureSection& s)
{
    entries_.append(s);
    return *this;
}

FduBuilder& FduBuilder::unusedEntry()
{
    entries_.append(std::nullopt);
    return *this;
}

FduBuilder& FduBuilder::directoryCount(uint16_t n)
{
    count_ = n;
    return *this;
}

FduBuilder& FduBuilder::fileSize(uint32_t n)
{
    fileSize_ = n;
    return *this;
}

FduBuilder& FduBuilder::directoryCrc(uint32_t crc)
{
    directoryCrc_ = crc;
    return *this;
}

QByteArray FduBuilder::sectionBytes(const FixtureSection& s)
{
    // Forced stored bytes win; otherwise a packed section stores the zlib stream and a plain one
    // its data. The Crc field of a packed section carries the plain length, so 100 bytes of data
    // give Crc 100, while a plain section gets a real CRC only with withCrc, else 0.
    const QByteArray stored = s.stored ? *s.stored : (s.packed ? zlibPack(s.data) : s.data);
    uint32_t crc = 0;
    if (s.packed)
        crc = uint32_t(s.data.size());
    else if (s.withCrc)
        crc = fdu::CFdu::SectionCrc(reinterpret_cast<const uint8_t*>(s.data.constData()), size_t(s.data.size()));
    fdu::ByteBuffer out;
    out.put32(HeaderId, s.id);
    out.put32(HeaderLength, s.length.value_or(uint32_t(stored.size())));
    out.put32(HeaderCrc, s.crc.value_or(crc));
    out.put8(HeaderPacked, s.packedFlag.value_or(s.packed ? PackedZlib : PackedPlain));
    out.putBytes(SectionHeaderSize, stored);
    out.ensure(SectionHeaderSize);
    return out.bytes();
}

QByteArray FduBuilder::build() const
{
    // dir is where the directory body starts, right after its header; entry offsets count from
    // dir.
    const qsizetype dir = FirstSectionOffset + SectionHeaderSize;
    fdu::ByteBuffer image(dir + DirSections);
    // Every entry slot starts as EntryFill bytes, which unused slots keep.
    std::fill(image.bytes().begin() + dir + DirEntries, image.bytes().begin() + dir + DirSections, char(EntryFill));
    uint32_t running = DirSections;
    for (qsizetype k = 0; k < entries_.size(); ++k) {
        const qsizetype entry = dir + DirEntries + DirEntrySize * k;
        if (!entries_[k])
            continue;
        const QByteArray bytes = sectionBytes(*entries_[k]);
        image.put32(entry + EntryId, entries_[k]->id);
        image.put32(entry + EntryOffset, running);
        image.put32(entry + EntrySize, uint32_t(bytes.size()));
        image.putBytes(dir + running, bytes);
        // Keeps each section on a 4-byte boundary: a 10-byte section moves running on by 12.
        running = alignUp(running + uint32_t(bytes.size()));
    }
    image.ensure(dir + running);
    image.put16(dir + DirCount, count_.value_or(uint16_t(entries_.size())));
    image.put32(FirstSectionOffset + HeaderId, Id::Directory);
    image.put32(FirstSectionOffset + HeaderLength, running);
    image.put32(FirstSectionOffset + HeaderCrc, directoryCrc_);
    // Without a forced size the image grows to a multiple of 0x10000: 5000 bytes become 5000 +
    // 0xFFFF = 70535, rounded to 70536, then masked to 65536.
    image.ensure(fileSize_.value_or(alignUp(uint32_t(image.size()) + 0xFFFF) & ~0xFFFFu));
    // A forced size below the content length truncates the image inside its sections.
    return image.bytes().left(fileSize_.value_or(image.size()));
}

QByteArray FduBuilder::single(const FixtureSection& s, uint32_t fileSize)
{
    fdu::ByteBuffer image(FirstSectionOffset);
    image.putBytes(FirstSectionOffset, sectionBytes(s));
    image.ensure(qMax<qsizetype>(fileSize, image.size()));
    return image.bytes();
}

QByteArray recordData(uint16_t count, const QList<QByteArray>& records)
{
    fdu::ByteBuffer out(Records);
    out.put16(Count, count);
    qsizetype at = Records;
    for (const QByteArray& r : records) {
        out.putBytes(at, r);
        at += r.size();
    }
    return out.bytes();
}

// Name offsets count from the table start: the first name follows the offset array, and each later
// one follows the previous name's zero byte, so "A" moves the next name on by 2.
QByteArray nameTableData(const QList<QByteArray>& names)
{
    fdu::ByteBuffer out(Records + NameOffsetSize * names.size());
    out.put16(Count, uint16_t(names.size()));
    uint32_t at = uint32_t(out.size());
    for (qsizetype i = 0; i < names.size(); ++i) {
        out.put32(Records + NameOffsetSize * i, at);
        out.putBytes(at, names[i]);
        out.put8(at + names[i].size(), 0);
        at += uint32_t(names[i].size()) + 1;
    }
    return out.bytes();
}

fdu::ByteBuffer record(int size)
{
    return fdu::ByteBuffer(size);
}

// The directory is read at its fixed place, Count is capped at DirMaxEntries, and the first used
// entry whose header carries id wins.
qint64 savedSectionOffset(const QByteArray& image, uint32_t id)
{
    const fdu::ByteView view(image);
    const uint64_t dir = FirstSectionOffset + SectionHeaderSize;
    const uint16_t count = view.u16(dir + DirCount);
    for (uint16_t k = 0; k < count && k < DirMaxEntries; ++k) {
        const uint32_t offset = view.u32(dir + DirEntries + DirEntrySize * k + EntryOffset);
        if (offset != EntryUnused && view.u32(dir + offset + HeaderId) == id)
            return qint64(dir + offset);
    }
    return -1;
}

// Returns an empty array when the section is missing, unreadable or fails to inflate. Any Packed
// value other than PackedPlain is inflated, into a buffer sized by the Crc field.
QByteArray savedSection(const QByteArray& image, uint32_t id)
{
    const qint64 at = savedSectionOffset(image, id);
    fdu::SectionView s;
    if (at < 0 || !fdu::SectionView::at(fdu::ByteView(image), uint64_t(at), s))
        return {};
    if (s.Packed == PackedPlain)
        return s.data.toByteArray();
    QByteArray plain(qsizetype(s.Crc), '\0');
    uLongf length = s.Crc;
    if (uncompress(reinterpret_cast<Bytef*>(plain.data()), &length, s.data.data(), uLong(s.data.size())) != Z_OK)
        return {};
    plain.truncate(qsizetype(length));
    return plain;
}

QString writeFile(const QString& dir, const QString& name, const QByteArray& bytes)
{
    const QString path = dir + QLatin1Char('/') + name;
    QFile file(path);
    if (file.open(QIODevice::WriteOnly))
        file.write(bytes);
    return path;
}

QByteArray readFile(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace fdutest

#pragma once
// Lays out small .fdu images for tests: lead-in, a directory at 1024 listing the
// sections, the sections at 4-byte aligned offsets, zero padding to the file
// length. Each section can be plain (with or without CRC) or packed, and any
// header field can be forced to a wrong value to build a damaged file.

#include "fdu/ByteBuffer.h"
#include "fdu/Section.h"

#include <QByteArray>
#include <QList>
#include <QString>

#include <cstdint>
#include <optional>

namespace fdutest {

struct FixtureSection {
    FixtureSection(uint32_t id_ = 0, QByteArray data_ = {}) : id(id_), data(std::move(data_)) {}
    uint32_t id = 0;
    QByteArray data;                   // plain data
    bool packed = false;               // zlib stream in place of the data, Crc = plain length
    bool withCrc = false;              // plain: CRC-32/MPEG-2 of the data in the header
    std::optional<uint32_t> crc;       // forced header Crc
    std::optional<uint32_t> length;    // forced header Length
    std::optional<uint8_t> packedFlag; // forced header Packed byte
    std::optional<QByteArray> stored;  // forced stored bytes (e.g. a broken stream)
};

class FduBuilder {
public:
    FduBuilder& plain(uint32_t id, const QByteArray& data);
    FduBuilder& checked(uint32_t id, const QByteArray& data); // plain with its CRC
    FduBuilder& packed(uint32_t id, const QByteArray& data);
    FduBuilder& section(const FixtureSection& s);
    FduBuilder& unusedEntry();              // an entry with Offset 0xFFFFFFFF
    FduBuilder& directoryCount(uint16_t n); // forced Count (default: number of entries)
    FduBuilder& fileSize(uint32_t n);       // default: image length rounded up to 64 KiB
    FduBuilder& directoryCrc(uint32_t crc); // Crc field of the directory header

    QByteArray build() const;

    // A file whose section at 1024 is `s` itself (no directory).
    static QByteArray single(const FixtureSection& s, uint32_t fileSize = 0);
    // Header and stored bytes of one section, as it stands in an image.
    static QByteArray sectionBytes(const FixtureSection& s);

private:
    QList<std::optional<FixtureSection>> entries_;
    std::optional<uint16_t> count_;
    std::optional<uint32_t> fileSize_;
    uint32_t directoryCrc_ = 0;
};

// ---- section data
// Leading block with `count`, then the records from offset 16.
QByteArray recordData(uint16_t count, const QList<QByteArray>& records);
// A name table: Count, the offsets, the zero-terminated names (given in file bytes).
QByteArray nameTableData(const QList<QByteArray>& names);
// A zlib stream (RFC 1950) of `plain`, as a packed section stores it.
QByteArray zlibPack(const QByteArray& plain);
// A record of `size` zero bytes to fill with ByteBuffer-style writes.
fdu::ByteBuffer record(int size);

// The plain data of the first section with `id` listed in the directory of a
// saved image (inflated when packed); empty when there is none.
QByteArray savedSection(const QByteArray& image, uint32_t id);
// The file offset of that section's header, or -1.
qint64 savedSectionOffset(const QByteArray& image, uint32_t id);

// Writes `bytes` to a new file in `dir` and returns its path.
QString writeFile(const QString& dir, const QString& name, const QByteArray& bytes);
QByteArray readFile(const QString& path);

} // namespace fdutest

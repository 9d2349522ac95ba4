// The load driver: the file read into memory, the section at 1024 checked,
// unpacked and handed to its reader; the directory walked in its own order.
#include "CFdu.h"

#include "FduFormat.h"
#include "FileMessage.h"
#include "IndexMaps.h"
#include "SectionInflater.h"

#include "TDM_7xx.h"

#include <QFile>
#include <QFileInfo>

#include <new>

namespace fdu {

using namespace format;

FileResult CFdu::Load(const QString& path)
{
    // The snapshot is taken after the per-load resets, so a refused load restores the data of
    // before with a fresh report and no fault.
    const CFdu before = beginLoad();
    QByteArray image;
    FileResult read = ReadImage(path, image);
    // A file that cannot be opened, is too large, reads short or fails CheckImage returns here,
    // before refuseLoad, so this method leaves the tables as they were.
    if (!read.ok())
        return read;
    return parseImage(image, before);
}

FileResult CFdu::LoadImage(const QByteArray& image)
{
    const CFdu before = beginLoad();
    // With no path, FileSize is the image length clamped to 32 bits; later saves must produce
    // exactly that many bytes.
    FileSize = uint32_t(qMin<qsizetype>(image.size(), UINT32_MAX));
    const int code = CheckImage(ByteView(image));
    if (code != ResultOk)
        return {code, ResultText(code)};
    return parseImage(image, before);
}

// Clears what belongs to one load and returns the state to go back to when the
// file is refused.
CFdu CFdu::beginLoad()
{
    LoadReport.clear();
    fault_ = LoadFault::None;
    depth_ = 0;
    // Both vectors are sized TpIndexMapSize and set all false, so each load starts with no
    // transponder slots marked.
    tpSlotLoaded_.assign(TpIndexMapSize, false);
    tpUsed_.assign(TpIndexMapSize, false);
    return *this;
}

FileResult CFdu::parseImage(const QByteArray& image, const CFdu& before)
{
    bool taken = false;
    try {
        SectionView first;
        // Fails when no whole section fits at offset 1024, which counts as a damaged container.
        if (!SectionView::at(ByteView(image), FirstSectionOffset, first)) {
            fault_ = LoadFault::Container;
        } else {
            currentOffset_ = FirstSectionOffset;
            taken = ParseSection(first);
        }
    } catch (const std::bad_alloc&) {
        return refuseLoad(before, ResultNoMemory);
    }
    // Only a damaged container or a broken zlib stream refuses the file. A section that is merely
    // skipped still lets the load end OK.
    if (fault_ == LoadFault::Container)
        return refuseLoad(before, ResultInvalidFormat);
    if (fault_ == LoadFault::BrokenStream)
        return refuseLoad(before, ResultFileCrashed);
    // A first section that was skipped leaves empty tables, yet the result is OK; LoadReport tells
    // why.
    if (!taken)
        dm_->EmptyTables();
    return {ResultOk, ResultText(ResultOk)};
}

// A file refused after its image was read leaves nothing behind: empty tables
// and the file state of before the load (only FileSize follows the file read).
FileResult CFdu::refuseLoad(const CFdu& before, int code)
{
    // FileSize and LoadReport survive the restore, so the caller can still show the size read and
    // where the load stopped.
    const uint32_t size = FileSize;
    const QList<SectionReport> report = LoadReport;
    *this = before;
    FileSize = size;
    LoadReport = report;
    dm_->EmptyTables();
    return {code, ResultText(code)};
}

FileResult CFdu::ReadImage(const QString& path, QByteArray& image)
{
    QFile file(path);
    if (QFileInfo(path).isDir() || !file.open(QIODevice::ReadOnly))
        return {ResultNoFile, fileMessage(QT_TRANSLATE_NOOP("FileMessage", "Cannot open file %1")).arg(path)};
    const qint64 size = file.size();
    // Set before the size check, so a refused file still reports its size.
    FileSize = uint32_t(qMin<qint64>(size, UINT32_MAX));
    // Anything over MaxFileSize (16 MiB) is refused before any allocation or read.
    if (size > qint64(MaxFileSize))
        return {ResultNoMemory, ResultText(ResultNoMemory)};
    try {
        image.resize(qsizetype(size));
    } catch (const std::bad_alloc&) {
        return {ResultNoMemory, ResultText(ResultNoMemory)};
    }
    if (file.read(image.data(), size) != size) {
        image.clear();
        return {ResultFileCrashed, ResultText(ResultFileCrashed)};
    }
    const int code = CheckImage(ByteView(image));
    if (code != ResultOk) {
        image.clear();
        return {code, ResultText(code)};
    }
    // FilePath changes only once the image has passed CheckImage.
    FilePath = path;
    return {ResultOk, ResultText(ResultOk)};
}

int CFdu::CheckImage(ByteView image)
{
    // A file needs at least 1040 bytes, and the top byte of the id at 1024 must be IdFamily.
    if (image.size() < MinFileSize)
        return ResultInvalidFormat;
    return (image.u32(FirstSectionOffset + HeaderId) >> 24) == IdFamily ? ResultOk : ResultInvalidFormat;
}

void CFdu::noteSection(const SectionView& section, uint64_t offset, const QString& status)
{
    SectionReport r;
    r.Id = section.Id;
    r.FileOffset = offset;
    r.Packed = section.Packed != PackedPlain;
    r.StoredLength = section.Length;
    // For a zlib section the header's Crc field holds the unpacked length (BuildImage writes it
    // there), so it is reported as UnpackedLength.
    r.UnpackedLength = section.Packed == PackedZlib ? section.Crc : section.Length;
    r.Depth = depth_;
    r.Status = status;
    LoadReport.append(r);
}

bool CFdu::ParseSection(const SectionView& section)
{
    // Read first, because a directory moves currentOffset_ for each of its children.
    const uint64_t offset = currentOffset_;
    if (section.Length == 0) {
        noteSection(section, offset, QStringLiteral("skipped: no data"));
        return false;
    }
    if ((section.Id >> 24) != IdFamily) {
        noteSection(section, offset, QStringLiteral("skipped: not a section id"));
        return false;
    }
    if (section.Packed == PackedPlain) {
        // The index is kept because the children of a directory append their entries after this
        // one. Its status is filled in from refusal_ once parsing is done.
        const qsizetype entry = LoadReport.size();
        noteSection(section, offset, QString());
        const bool taken = parseChecked(section);
        LoadReport[entry].Status = refusal_;
        return taken;
    }
    if (section.Packed != PackedZlib) {
        noteSection(section, offset, QStringLiteral("skipped: unknown packing %1").arg(section.Packed));
        return false;
    }
    const qsizetype entry = LoadReport.size();
    noteSection(section, offset, QString());
    const QByteArray copy = UnpackSection(section);
    bool taken = false;
    // An empty copy means UnpackSection refused the section, and its refusal_ text becomes the
    // status.
    if (!copy.isEmpty()) {
        SectionView plain;
        // The copy begins with a rebuilt header, so it parses as a plain section at offset 0.
        SectionView::at(ByteView(copy), 0, plain);
        taken = parseChecked(plain);
    }
    LoadReport[entry].Status = refusal_;
    return taken;
}

// CRC check and dispatch of a plain section; leaves its status in refusal_.
bool CFdu::parseChecked(const SectionView& section)
{
    // A Crc of 0 skips the check.
    if (section.Crc != 0 && SectionCrc(section.data.data(), section.data.size()) != section.Crc)
        return refuse(QStringLiteral("CRC mismatch"));
    refusal_.clear();
    const bool taken = dispatch(section);
    if (taken)
        refusal_ = QStringLiteral("loaded");
    else if (refusal_.isEmpty())
        refusal_ = QStringLiteral("skipped: refused by its reader");
    return taken;
}

bool CFdu::dispatch(const SectionView& section)
{
    switch (section.Id) {
    case Id::Directory:
        // depth_ is above 0 only during a directory walk, so directories nest just one level.
        if (depth_ > 0)
            return refuse(QStringLiteral("skipped: a directory inside a directory"));
        return ParseDirectory(section);
    case Id::Version: return ReadVersion(section);
    case Id::TvServices:
    case Id::RadioServices: return ReadServices(section);
    case Id::Satellites: return ReadSatellites(section);
    case Id::Transponders:
    case Id::Transponders2:
    case Id::Transponders3: return ReadTransponders(section);
    case Id::Lnbs: return ReadLnbs(section);
    case Id::FavGroups: return ReadFavGroups(section);
    case Id::ServiceNames:
    case Id::NetworkNames: return ReadNameTable(section);
    case Id::StoredBlock: return ReadStoredBlock(section);
    case Id::Timers: return ReadTimers(section);
    case Id::BlockRecords: return ReadBlockRecords(section);
    default: return refuse(QStringLiteral("unknown id"));
    }
}

QByteArray CFdu::UnpackSection(const SectionView& section)
{
    if (section.Packed != PackedZlib)
        return {};
    // Decided on the stream itself, whatever length the header gives: a damaged
    // stream is broken data and refuses the file, a clean one keeps its first
    // Crc bytes.
    const uint32_t expected = section.Crc;
    // The 16 zero bytes reserve room for the header, so the inflated data sits where a plain
    // section's data would.
    QByteArray copy(qsizetype(SectionHeaderSize), '\0');
    const Inflated inflated = inflateSection(section.data, expected, MaxUnpackedSection, copy);
    switch (inflated.outcome) {
    // Broken sets a fault that makes parseImage refuse the whole file with ResultFileCrashed;
    // TooLong only skips this section.
    case Inflated::Broken:
        fault_ = LoadFault::BrokenStream;
        refuse(QStringLiteral("broken compressed data"));
        return {};
    case Inflated::TooLong:
        refuse(QStringLiteral("skipped: unpacks to more than %1 bytes").arg(MaxUnpackedSection));
        return {};
    case Inflated::Clean:
        break;
    }
    if (expected == 0) {
        refuse(QStringLiteral("skipped: packed section that unpacks to nothing"));
        return {};
    }
    // If the header gives 5000 and the stream yields 4000, the section is skipped.
    if (inflated.produced < expected) {
        refuse(QStringLiteral("skipped: unpacks to %1 of the %2 bytes its header gives").arg(inflated.produced).arg(expected));
        return {};
    }
    ByteBuffer header;
    header.put32(HeaderId, section.Id);
    header.put32(HeaderLength, expected);
    header.ensure(SectionHeaderSize);
    copy.replace(0, SectionHeaderSize, header.bytes());
    return copy;
}

bool CFdu::ParseDirectory(const SectionView& section)
{
    const ByteView data = section.data;
    const uint32_t count = data.u16(DirCount);
    // A count of 65, or 10 entries (8 + 920 bytes) in shorter data, refuses the whole file as
    // invalid format.
    if (count > DirMaxEntries || !data.contains(DirEntries, uint64_t(DirEntrySize) * count)) {
        fault_ = LoadFault::Container;
        return refuse(QStringLiteral("directory lists %1 entries").arg(count));
    }
    // The file offset of the directory data; entry offsets are relative to it.
    const uint64_t base = currentOffset_ + SectionHeaderSize;
    ++depth_;
    for (uint32_t i = 0; i < count; ++i) {
        const uint32_t offset = data.u32(DirEntries + DirEntrySize * i + EntryOffset);
        if (offset == EntryUnused)
            continue;
        SectionView child;
        if (!SectionView::at(data, offset, child)) {
            fault_ = LoadFault::Container;
            --depth_;
            return refuse(QStringLiteral("entry %1 reaches past the directory data").arg(i));
        }
        currentOffset_ = base + offset;
        // The result is ignored: a skipped child does not stop the walk, only a fault it sets
        // does.
        ParseSection(child);
        if (fault_ != LoadFault::None) {
            --depth_;
            return refuse(QStringLiteral("load stopped at entry %1").arg(i));
        }
    }
    --depth_;
    // These run once, after every listed section is read, whatever order the entries give.
    MarkUsedTransponders();
    AssignServiceNames();
    refusal_.clear();
    return true;
}

bool CFdu::ReadVersion(const SectionView& section)
{
    // The search for the end zero covers at most 128 bytes. A zero at byte 19 gives a 19-byte
    // Version without the zero; no zero in that range skips the section.
    const int64_t end = section.data.sub(0, qMin<uint64_t>(section.data.size(), VersionMaxScan)).findZero(0);
    if (end < 0)
        return refuse(QStringLiteral("skipped: version text without an end"));
    Version = section.data.sub(0, uint64_t(end)).toByteArray();
    return true;
}

} // namespace fdu

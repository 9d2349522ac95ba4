// The load driver: the file read into memory, the section at 1024 checked,
// unpacked and handed to its reader; the directory walked in its own order.
#include "fdu/CFdu.h"

#include "fdu/FavGroups.h"
#include "fdu/FduFormat.h"
#include "fdu/FileMessage.h"
#include "fdu/InputFile.h"
#include "fdu/Lnbs.h"
#include "fdu/LoadDriver.h"
#include "fdu/NameTables.h"
#include "fdu/OrderedJobs.h"
#include "fdu/Satellites.h"
#include "fdu/SectionInflater.h"
#include "fdu/Services.h"
#include "fdu/StoredBlocks.h"
#include "fdu/Timers.h"
#include "fdu/Transponders.h"
#include "fdu/VersionSection.h"

#include "datamodule/TDM_7xx.h"

#include <QHash>
#include <QSet>

#include <new>
#include <optional>
#include <utility>
#include <vector>

namespace fdu {

using namespace format;

FileResult CFdu::Load(const QString& path)
{
    clearLoadFindings();
    const FileState before = state();
    QByteArray image;
    FileResult read = ReadImage(path, image);
    if (!read.ok())
        return read;
    return parseImage(image, before);
}

FileResult CFdu::LoadImage(const QByteArray& image)
{
    clearLoadFindings();
    const FileState before = state();
    FileSize = uint32_t(qMin<qsizetype>(image.size(), UINT32_MAX));
    const int code = CheckImage(ByteView(image));
    if (code != ResultOk)
        return {code, ResultText(code)};
    return parseImage(image, before);
}

void CFdu::clearLoadFindings()
{
    LoadReport.clear();
    GroupNamesWithoutEnd.clear();
    TimersWithoutTime.clear();
}

FileResult CFdu::parseImage(const QByteArray& image, const FileState& before)
{
    const FavCounts countsBefore = dm_->FavCount;
    // The blocks carried through start afresh with each file: a file without
    // them is never saved with those of the list opened before it.
    StoredBlock.fill(0);
    BlockRecords = {};
    BlockCount = 0;
    bool taken = false;
    LoadFault fault = LoadFault::None;
    try {
        LoadContext load(*dm_, state());
        load.image = ByteView(image);
        SectionView first;
        if (!SectionView::at(ByteView(image), FirstSectionOffset, first)) {
            load.fault = LoadFault::Container;
        } else {
            load.currentOffset = FirstSectionOffset;
            taken = parseSection(load, first);
        }
        fault = load.fault;
    } catch (const std::bad_alloc&) {
        return refuseLoad(before, countsBefore, ResultNoMemory);
    }
    // A file whose first section (its directory) is not taken is damaged as a
    // whole: it never loads as an empty list.
    if (fault == LoadFault::Container || !taken)
        return refuseLoad(before, countsBefore, ResultInvalidFormat);
    backups_.startAfresh(FilePath);
    return {ResultOk, ResultText(ResultOk)};
}

// A file refused after its image was read leaves nothing behind: empty tables
// and the file state and favourite counters of before the load (only FileSize
// follows the file read).
FileResult CFdu::refuseLoad(const FileState& before, const FavCounts& countsBefore, int code)
{
    const uint32_t size = FileSize;
    const QList<SectionReport> report = LoadReport;
    state() = before;
    FileSize = size;
    LoadReport = report;
    dm_->EmptyTables();
    dm_->FavCount = countsBefore;
    return {code, ResultText(code)};
}

FileResult CFdu::ReadImage(const QString& path, QByteArray& image)
{
    InputFile read;
    try {
        read = readInputFile(path, MaxFileSize, image);
    } catch (const std::bad_alloc&) {
        image.clear();
        return {ResultNoMemory, ResultText(ResultNoMemory)};
    }
    switch (read.outcome) {
    case InputFile::CannotOpen: return {ResultNoFile, read.message};
    case InputFile::TooLarge:
        FileSize = uint32_t(qMin<qint64>(read.size, UINT32_MAX));
        return {ResultNoMemory, read.message};
    case InputFile::Failed:
        FileSize = uint32_t(qMin<qint64>(read.size, UINT32_MAX));
        return {ResultFileCrashed, read.message};
    case InputFile::Read: break;
    }
    FileSize = uint32_t(image.size());
    const int code = CheckImage(ByteView(image));
    if (code != ResultOk) {
        image.clear();
        return {code, ResultText(code)};
    }
    FilePath = path;
    return {ResultOk, ResultText(ResultOk)};
}

int CFdu::CheckImage(ByteView image)
{
    if (image.size() < MinFileSize)
        return ResultInvalidFormat;
    return (image.u32(FirstSectionOffset + HeaderId) >> 24) == IdFamily ? ResultOk : ResultInvalidFormat;
}

namespace {

void noteSection(LoadContext& load, const SectionView& section, uint64_t offset, const QString& status)
{
    SectionReport r;
    r.Id = section.Id;
    r.FileOffset = offset;
    r.Packed = section.Packed != PackedPlain;
    r.StoredLength = section.Length;
    r.UnpackedLength = section.Packed == PackedZlib ? section.Crc : section.Length;
    r.Depth = load.depth;
    r.Status = status;
    load.file.LoadReport.append(r);
}

bool parseChecked(LoadContext& load, const SectionView& section);

} // namespace

bool parseSection(LoadContext& load, const SectionView& section, std::optional<UnpackedCopy> ahead)
{
    const uint64_t offset = load.currentOffset;
    if (section.Length == 0) {
        noteSection(load, section, offset, QStringLiteral("skipped: no data"));
        return false;
    }
    if ((section.Id >> 24) != IdFamily) {
        noteSection(load, section, offset, QStringLiteral("skipped: not a section id"));
        return false;
    }
    if (section.Packed == PackedPlain) {
        const qsizetype entry = load.file.LoadReport.size();
        noteSection(load, section, offset, QString());
        const bool taken = parseChecked(load, section);
        load.file.LoadReport[entry].Status = load.refusal;
        return taken;
    }
    if (section.Packed != PackedZlib) {
        noteSection(load, section, offset, QStringLiteral("skipped: unknown packing %1").arg(section.Packed));
        return false;
    }
    const qsizetype entry = load.file.LoadReport.size();
    noteSection(load, section, offset, QString());
    const QByteArray copy = unpackSection(load, section, std::move(ahead));
    bool taken = false;
    if (!copy.isEmpty()) {
        SectionView plain;
        SectionView::at(ByteView(copy), 0, plain);
        taken = parseChecked(load, plain);
    }
    load.file.LoadReport[entry].Status = load.refusal;
    return taken;
}

namespace {

bool dispatch(LoadContext& load, const SectionView& section)
{
    switch (section.Id) {
    case Id::Directory:
        if (load.depth > 0)
            return load.refuse(QStringLiteral("skipped: a directory inside a directory"));
        return parseDirectory(load, section);
    case Id::Version: return readVersion(load, section);
    case Id::TvServices:
    case Id::RadioServices: return readServices(load, section);
    case Id::Satellites: return readSatellites(load, section);
    case Id::Transponders:
    case Id::Transponders2:
    case Id::Transponders3: return readTransponders(load, section);
    case Id::Lnbs: return readLnbs(load, section);
    case Id::FavGroups: return readFavGroups(load, section);
    case Id::ServiceNames:
    case Id::NetworkNames: return readNameTable(load, section);
    case Id::StoredBlock: return readStoredBlock(load, section);
    case Id::Timers: return readTimers(load, section);
    case Id::BlockRecords: return readBlockRecords(load, section);
    default: return load.refuse(QStringLiteral("unknown id"));
    }
}

// CRC check and dispatch of a plain section; leaves its status in load.refusal.
bool parseChecked(LoadContext& load, const SectionView& section)
{
    if (section.Crc != 0 && CFdu::SectionCrc(section.data.data(), section.data.size()) != section.Crc)
        return load.refuse(QStringLiteral("CRC mismatch"));
    load.refusal.clear();
    const bool taken = dispatch(load, section);
    // A reader that took its section may say what it left out ("loaded, but ...").
    if (taken && !load.refusal.startsWith(QLatin1String("loaded")))
        load.refusal = QStringLiteral("loaded");
    else if (load.refusal.isEmpty())
        load.refusal = QStringLiteral("skipped: refused by its reader");
    return taken;
}

} // namespace

namespace {

// The packed section's stream inflated behind room for a header; the header's
// length (kept in Crc) bounds what is kept, never what is checked. The stream
// is inflated no further than `limit` bytes.
UnpackedCopy unpackedCopy(const SectionView& section, uint64_t limit)
{
    UnpackedCopy copy{{}, QByteArray(qsizetype(SectionHeaderSize), '\0'), qMin<uint64_t>(limit, MaxUnpackedSection)};
    copy.inflated = inflateSection(section.data, section.Crc, copy.limit, copy.bytes);
    return copy;
}

// The copy for the walk: inflated in advance, or now within what the file may
// still inflate. What the stream gave counts against that budget.
UnpackedCopy takeCopy(LoadContext& load, const SectionView& section, std::optional<UnpackedCopy> ahead)
{
    UnpackedCopy copy = ahead ? std::move(*ahead) : unpackedCopy(section, load.inflateBudget);
    load.inflateBudget -= qMin(load.inflateBudget, copy.inflated.produced);
    return copy;
}

// Entry i of a directory: the section it names, where that section starts in
// the directory's data, and the section when it lies wholly inside and carries
// the entry's Id (never for an unused entry).
struct DirectoryEntry {
    uint32_t id = 0;
    uint32_t offset = EntryUnused;
    uint32_t size = 0; // 16 + the stored Length of its section
    std::optional<SectionView> section;
    bool unused() const { return offset == EntryUnused; }
};

uint64_t entryAt(uint32_t i)
{
    return DirEntries + uint64_t(DirEntrySize) * i;
}

DirectoryEntry directoryEntry(ByteView directory, uint32_t i)
{
    const uint64_t at = entryAt(i);
    DirectoryEntry entry{directory.u32(at + EntryId), directory.u32(at + EntryOffset), directory.u32(at + EntrySize),
                         std::nullopt};
    SectionView child;
    if (!entry.unused() && SectionView::at(directory, entry.offset, child) && child.Id == entry.id)
        entry.section = child;
    return entry;
}

// Why a used entry has no section: its section's header is damaged (its Length
// reaches past the directory data, or its Id is not the entry's), or the
// entry's Offset is.
QString entryWithoutSection(ByteView directory, const DirectoryEntry& entry)
{
    SectionView child;
    if (!directory.contains(entry.offset, SectionHeaderSize))
        return QStringLiteral("skipped: its directory entry points past the directory data");
    if (!SectionView::at(directory, entry.offset, child))
        return QStringLiteral("skipped: its length reaches past the directory data");
    const QString there = QStringLiteral("%1").arg(child.Id, 8, 16, QLatin1Char('0')).toUpper();
    return QStringLiteral("skipped: its directory entry names it, but the section there is %1").arg(there);
}

// Bytes the copies inflated before the walk may hold together: a few times a
// receiver's whole file. Sections past it are inflated when the walk gets there.
constexpr uint64_t AheadBudget = 8u << 20;

// Inflates the directory's packed sections on the helpers and this thread at
// once, each stream once however many entries name it. A stream is inflated
// here only up to the length its header gives; one that goes on is left to the
// walk, which inflates it within the file's budget.
std::vector<std::optional<UnpackedCopy>> inflateAhead(ByteView directory, uint32_t count)
{
    std::vector<std::optional<UnpackedCopy>> ahead(count);
    QSet<uint32_t> queued;
    OrderedJobs inflating;
    uint64_t budget = AheadBudget;
    for (uint32_t i = 0; i < count; ++i) {
        const DirectoryEntry entry = directoryEntry(directory, i);
        const std::optional<SectionView>& child = entry.section;
        if (!child || child->Packed != PackedZlib || child->Crc > budget || queued.contains(entry.offset))
            continue;
        queued.insert(entry.offset);
        budget -= child->Crc;
        inflating.add([&ahead, section = *child, i](int) {
            UnpackedCopy copy = unpackedCopy(section, section.Crc);
            if (copy.inflated.outcome != Inflated::TooLong)
                ahead[i] = std::move(copy);
        });
    }
    inflating.awaitAll();
    return ahead;
}

// The unpacked copies of the streams that several entries name, by offset:
// each is inflated once and parsed once per entry.
class SharedStreams {
public:
    SharedStreams(ByteView directory, uint32_t count)
    {
        QHash<uint32_t, int> named;
        for (uint32_t i = 0; i < count; ++i)
            if (const DirectoryEntry entry = directoryEntry(directory, i); entry.section)
                ++named[entry.offset];
        for (auto it = named.cbegin(); it != named.cend(); ++it)
            if (it.value() > 1)
                copies_.insert(it.key(), std::nullopt);
    }

    // The copy for the entry at `offset`: the one made for an earlier entry,
    // else `make()` (kept when a later entry names the stream too).
    template <class Make>
    std::optional<UnpackedCopy> copyFor(uint32_t offset, Make make)
    {
        const auto it = copies_.find(offset);
        if (it == copies_.end())
            return make();
        if (!it.value())
            it.value() = make();
        return it.value();
    }

private:
    QHash<uint32_t, std::optional<UnpackedCopy>> copies_;
};

} // namespace

QByteArray unpackSection(LoadContext& load, const SectionView& section, std::optional<UnpackedCopy> ahead)
{
    if (section.Packed != PackedZlib)
        return {};
    // Decided on the stream itself, whatever length the header gives: a damaged
    // stream costs its section (the whole file when it holds the directory), a
    // clean one keeps its first Crc bytes.
    const uint32_t expected = section.Crc;
    UnpackedCopy unpacked = ahead ? std::move(*ahead) : takeCopy(load, section, std::nullopt);
    const Inflated inflated = unpacked.inflated;
    QByteArray& copy = unpacked.bytes;
    switch (inflated.outcome) {
    case Inflated::Broken:
        if (load.depth == 0)
            load.fault = LoadFault::Container;
        load.refuse(QStringLiteral("skipped: broken compressed data"));
        return {};
    case Inflated::TooLong:
        load.refuse(unpacked.limit < MaxUnpackedSection
                        ? QStringLiteral("skipped: the file's packed sections unpack to more than %1 bytes")
                              .arg(MaxUnpackedFile)
                        : QStringLiteral("skipped: unpacks to more than %1 bytes").arg(MaxUnpackedSection));
        return {};
    case Inflated::Clean: break;
    }
    if (expected == 0) {
        load.refuse(QStringLiteral("skipped: packed section that unpacks to nothing"));
        return {};
    }
    if (inflated.produced < expected) {
        load.refuse(QStringLiteral("skipped: unpacks to %1 of the %2 bytes its header gives")
                        .arg(inflated.produced)
                        .arg(expected));
        return {};
    }
    ByteBuffer header;
    header.put32(HeaderId, section.Id);
    header.put32(HeaderLength, expected);
    header.ensure(SectionHeaderSize);
    copy.replace(0, SectionHeaderSize, header.bytes());
    return copy;
}

namespace {

// The bytes from the directory's data to the end of the file; only the data
// itself for a directory that was packed.
ByteView dataToFileEnd(const LoadContext& load, ByteView data)
{
    const auto at = reinterpret_cast<uintptr_t>(data.data());
    const auto begin = reinterpret_cast<uintptr_t>(load.image.data());
    const uintptr_t end = begin + load.image.size();
    if (data.empty() || at < begin || at >= end)
        return data;
    return ByteView(data.data(), size_t(end - at));
}

bool unusedPattern(ByteView entry)
{
    for (size_t k = 0; k < entry.size(); ++k)
        if (entry.u8(k) != EntryFill)
            return false;
    return true;
}

// Damage of the directory itself, found before any section is read: a Count
// that lists nothing, entries past Count that are in use (a lowered Count would
// pass the rest of the list for the whole), or a Length that ends inside a
// section on which its entry and its header agree. Empty when there is none.
QString directoryDamage(const LoadContext& load, ByteView data, uint32_t count)
{
    if (count == 0)
        return QStringLiteral("directory lists 0 entries");
    // The entry table ends where the first section begins.
    uint64_t tableEnd = entryAt(DirMaxEntries);
    for (uint32_t i = 0; i < count; ++i)
        if (const DirectoryEntry entry = directoryEntry(data, i); !entry.unused())
            tableEnd = qMin<uint64_t>(tableEnd, entry.offset);
    for (uint32_t i = count; i < DirMaxEntries && entryAt(i) + DirEntrySize <= tableEnd; ++i) {
        if (!data.contains(entryAt(i), DirEntrySize))
            break;
        if (!unusedPattern(data.sub(entryAt(i), DirEntrySize)))
            return QStringLiteral("directory damaged: entry %1, past its count of %2, is in use").arg(i).arg(count);
    }
    const ByteView toFileEnd = dataToFileEnd(load, data);
    for (uint32_t i = 0; i < count; ++i) {
        const DirectoryEntry entry = directoryEntry(data, i);
        SectionView child;
        if (!entry.unused() && !entry.section && SectionView::at(toFileEnd, entry.offset, child) && child.Id == entry.id
            && uint64_t(child.Length) + SectionHeaderSize == entry.size && !SectionView::at(data, entry.offset, child))
            return QStringLiteral("directory damaged: its length ends inside the section of entry %1").arg(i);
    }
    return {};
}

// A used entry whose section the walk cannot read: named by the entry's Id.
void noteEntryLeftOut(LoadContext& load, const DirectoryEntry& entry, uint64_t offset, const QString& why)
{
    SectionReport r;
    r.Id = entry.id;
    r.FileOffset = offset;
    r.StoredLength = entry.size >= SectionHeaderSize ? entry.size - SectionHeaderSize : 0;
    r.UnpackedLength = r.StoredLength;
    r.Depth = load.depth;
    r.Status = why;
    load.file.LoadReport.append(r);
}

} // namespace

bool parseDirectory(LoadContext& load, const SectionView& section)
{
    const ByteView data = section.data;
    const uint32_t count = data.u16(DirCount);
    if (count > DirMaxEntries || !data.contains(DirEntries, uint64_t(DirEntrySize) * count)) {
        load.fault = LoadFault::Container;
        return load.refuse(QStringLiteral("directory lists %1 entries").arg(count));
    }
    if (const QString damage = directoryDamage(load, data, count); !damage.isEmpty()) {
        load.fault = LoadFault::Container;
        return load.refuse(damage);
    }
    const uint64_t base = load.currentOffset + SectionHeaderSize;
    ++load.depth;
    std::vector<std::optional<UnpackedCopy>> ahead = inflateAhead(data, count);
    SharedStreams shared(data, count);
    for (uint32_t i = 0; i < count; ++i) {
        const DirectoryEntry entry = directoryEntry(data, i);
        if (entry.unused())
            continue;
        load.currentOffset = base + entry.offset;
        // A damaged entry or section header costs that section only.
        if (!entry.section) {
            noteEntryLeftOut(load, entry, load.currentOffset, entryWithoutSection(data, entry));
            continue;
        }
        const SectionView& child = *entry.section;
        std::optional<UnpackedCopy> copy;
        if (child.Packed == PackedZlib)
            copy = shared.copyFor(entry.offset, [&] { return takeCopy(load, child, std::move(ahead[i])); });
        parseSection(load, child, std::move(copy));
        if (load.fault != LoadFault::None) {
            --load.depth;
            return load.refuse(QStringLiteral("load stopped at entry %1").arg(i));
        }
    }
    --load.depth;
    markUsedTransponders(load);
    assignServiceNames(load);
    load.refusal.clear();
    return true;
}

} // namespace fdu

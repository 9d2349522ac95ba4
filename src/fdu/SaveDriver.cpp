// The save driver: a fresh image with the directory and twelve sections in a
// fixed order, each packed as a zlib stream, written with the length of the file read
// last. A list that no longer fits that length is refused, never cut short.
#include "fdu/CFdu.h"

#include "fdu/FavGroups.h"
#include "fdu/FduFormat.h"
#include "fdu/FileMessage.h"
#include "fdu/Lnbs.h"
#include "fdu/NameTables.h"
#include "fdu/OrderedJobs.h"
#include "fdu/Satellites.h"
#include "fdu/SaveDriver.h"
#include "fdu/SectionInflater.h"
#include "fdu/SectionPacker.h"
#include "fdu/Services.h"
#include "fdu/StoredBlocks.h"
#include "fdu/Timers.h"
#include "fdu/Transponders.h"
#include "fdu/ValueFit.h"
#include "fdu/VersionSection.h"
#include "fdu/WriteTarget.h"

#include "datamodule/TDM_7xx.h"

#include <QFile>
#include <QLocale>
#include <QSaveFile>

#include <array>
#include <functional>
#include <new>
#include <optional>
#include <vector>

#ifdef Q_OS_UNIX
#include <fcntl.h>
#endif

namespace fdu {

using namespace format;

namespace {

constexpr size_t SavedSectionCount = 12;

uint64_t alignUp(uint64_t value)
{
    return (value + SectionAlignment - 1) / SectionAlignment * SectionAlignment;
}

QString byteCount(qint64 n)
{
    return QLocale(QLocale::English).toString(n);
}

// Whether `packed` inflates to `plain` and nothing else. A stream the cache kept
// goes into an image only after this check, so a file written never depends on
// the cache being right; inflating costs a fraction of packing.
bool inflatesTo(const QByteArray& packed, const QByteArray& plain)
{
    QByteArray out;
    const uint64_t length = uint64_t(plain.size());
    const Inflated inflated = inflateSection(ByteView(packed), length, length, out);
    return inflated.outcome == Inflated::Clean && inflated.produced == length && out == plain;
}

// The stream stored in `slot` for `plain` when it still inflates to it; otherwise `pack`'s.
template <typename Pack>
QByteArray cachedOrPacked(const SectionPackCache& cache, size_t slot, const QByteArray& plain, Pack&& pack)
{
    if (std::optional<QByteArray> known = cache.find(slot, plain); known && inflatesTo(*known, plain))
        return std::move(*known);
    return pack();
}

} // namespace

FileResult CFdu::Save(const QString& path)
{
    QByteArray image;
    return save(&path, image);
}

FileResult CFdu::SaveImage(QByteArray& image)
{
    return save(nullptr, image);
}

// The writers only read the tables: until the file is written, a refusal
// leaves nothing to undo. Then the rows and the group names take what was written.
FileResult CFdu::save(const QString* path, QByteArray& file)
{
    QString problem = checkSaveLimits(*dm_);
    if (problem.isEmpty())
        problem = checkStoredValues(*dm_);
    if (!problem.isEmpty())
        return {ResultCreateFailed, problem};
    SaveContext context(*dm_, state());
    try {
        ByteBuffer image;
        buildImage(context, image, *packCache_);
        if (uint64_t(image.size()) > FileSize)
            return {
                ResultCreateFailed,
                fileMessage(QT_TRANSLATE_NOOP("FileMessage",
                                              "The channel list no longer fits the receiver's file: %1 of %2 bytes"))
                    .arg(byteCount(image.size()), byteCount(FileSize))};
        image.ensure(qsizetype(FileSize));
        file = image.bytes();
    } catch (const std::bad_alloc&) {
        return {ResultNoMemory, ResultText(ResultNoMemory)};
    }
    FileResult written{ResultOk, ResultText(ResultOk)};
    if (path) {
        written = writeFile(*path, file);
        if (!written.ok())
            return written;
    }
    GroupNames = context.GroupNames;
    applyRenumbering(*dm_, context.renumbering);
    return written;
}

// Through a temporary file beside the target and a rename: a failure on the
// way leaves the old file as it was. The first save over a file in this run
// keeps the file as it was beside it before the rename replaces it.
FileResult CFdu::writeFile(const QString& path, const QByteArray& image)
{
    if (const QString problem = writeTargetProblem(path); !problem.isEmpty())
        return {ResultCreateFailed, problem};
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        return {
            ResultCreateFailed,
            fileMessage(QT_TRANSLATE_NOOP("FileMessage", "Cannot create file %1: %2")).arg(path, file.errorString())};
    if (!writeWhole(file, image) || !file.flush()) {
        const QString why = file.errorString();
        file.cancelWriting();
        return {ResultCreateFailed,
                fileMessage(QT_TRANSLATE_NOOP("FileMessage", "Cannot write file %1: %2")).arg(path, why)};
    }
    const OriginalBackup::Outcome backup = backups_.keep(path);
    if (!backup.error.isEmpty()) {
        file.cancelWriting();
        return {ResultCreateFailed, backup.error};
    }
    if (!file.commit())
        return {
            ResultCreateFailed,
            fileMessage(QT_TRANSLATE_NOOP("FileMessage", "Cannot write file %1: %2")).arg(path, file.errorString())};
    if (VerifyWrites && ReadBack(path) != image)
        return {ResultCreateFailed,
                fileMessage(QT_TRANSLATE_NOOP("FileMessage", "Cannot write file %1: it does not read back as it "
                                                             "was written; the drive may be faulty or was removed"))
                    .arg(path)};
    return {ResultOk, ResultText(ResultOk), backup.notice};
}

QByteArray CFdu::ReadBack(const QString& path) const
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
#ifdef Q_OS_UNIX
    // The pages just written are clean after the commit's sync: dropping them
    // makes the read below come from the drive itself.
    ::posix_fadvise(file.handle(), 0, 0, POSIX_FADV_DONTNEED);
#endif
    return file.readAll();
}

namespace {

// The length of the image the packed sections make: lead-in, directory, and
// each section with its header, every one starting on the alignment.
uint64_t imageLength(const std::array<QByteArray, SavedSectionCount>& packed)
{
    uint64_t running = DirSections;
    for (const QByteArray& section : packed)
        running = alignUp(running + SectionHeaderSize + uint64_t(section.size()));
    return FirstSectionOffset + SectionHeaderSize + running;
}

// Each section's zlib level-9 stream where it is shorter. Its cache slots lie
// after those of libdeflate's streams.
void keepShorterZlib9Streams(const std::array<SectionOut, SavedSectionCount>& sections,
                             std::array<QByteArray, SavedSectionCount>& packed, SectionPackCache& cache)
{
    std::array<QByteArray, SavedSectionCount> zlib9;
    {
        OrderedJobs packing;
        for (size_t k = 0; k < SavedSectionCount; ++k)
            packing.add([&, k](int) {
                const QByteArray& plain = sections[k].data.bytes();
                zlib9[k] = cachedOrPacked(cache, SavedSectionCount + k, plain,
                                          [&] { return SectionPacker::packZlib9(plain); });
            });
        packing.awaitAll();
    }
    for (size_t k = 0; k < SavedSectionCount; ++k) {
        cache.store(SavedSectionCount + k, sections[k].data.bytes(), zlib9[k]);
        if (zlib9[k].size() < packed[k].size())
            packed[k] = std::move(zlib9[k]);
    }
}

} // namespace

uint32_t buildImage(SaveContext& save, ByteBuffer& image, SectionPackCache& cache)
{
    const qsizetype dir = FirstSectionOffset + SectionHeaderSize; // directory data
    image.ensure(dir + DirSections);
    image.put32(FirstSectionOffset + HeaderId, Id::Directory);
    std::fill(image.bytes().begin() + dir + DirEntries, image.bytes().begin() + dir + DirSections, char(EntryFill));

    const std::function<SectionOut()> writers[SavedSectionCount] = {
        [&] { return writeVersion(save); },         [&] { return writeLnbs(save); },
        [&] { return writeSatellites(save); },      [&] { return writeTransponders(save); },
        [&] { return writeServices(save, true); },  [&] { return writeServices(save, false); },
        [&] { return writeNameTable(save, true); }, [&] { return writeNameTable(save, false); },
        [&] { return writeStoredBlock(save); },     [&] { return writeTimers(save); },
        [&] { return writeFavGroups(save); },       [&] { return writeBlockRecords(save); },
    };

    // Each section is queued for packing as soon as its writer is done, so the
    // helpers pack the first sections while the later ones are being written.
    std::array<SectionOut, SavedSectionCount> sections;
    std::array<QByteArray, SavedSectionCount> packed;
    std::vector<std::optional<SectionPacker>> packers(static_cast<size_t>(OrderedJobs::lanes()));
    {
        OrderedJobs packing; // after what its jobs use: on the way out it stops before they go
        for (size_t k = 0; k < SavedSectionCount; ++k) {
            sections[k] = writers[k]();
            packing.add([&, k](int lane) {
                const QByteArray& plain = sections[k].data.bytes();
                packed[k] = cachedOrPacked(cache, k, plain, [&] {
                    std::optional<SectionPacker>& packer = packers[size_t(lane)];
                    if (!packer)
                        packer.emplace();
                    return packer->pack(plain);
                });
            });
        }
        packing.awaitAll();
    }
    for (size_t k = 0; k < SavedSectionCount; ++k)
        cache.store(k, sections[k].data.bytes(), packed[k]); // a section found in the cache stores the same bytes again
    if (imageLength(packed) > save.file.FileSize)
        keepShorterZlib9Streams(sections, packed, cache);

    uint32_t running = DirSections;
    for (size_t k = 0; k < SavedSectionCount; ++k) {
        const QByteArray& plain = sections[k].data.bytes();
        const uint32_t packedLength = uint32_t(packed[k].size());
        const qsizetype entry = dir + DirEntries + qsizetype(DirEntrySize * k);
        const qsizetype at = dir + running;
        image.put32(entry + EntryId, sections[k].Id);
        image.put32(entry + EntryOffset, running);
        image.put32(entry + EntrySize, packedLength + SectionHeaderSize);
        image.put32(at + HeaderId, sections[k].Id);
        image.put32(at + HeaderLength, packedLength);
        image.put32(at + HeaderCrc, uint32_t(plain.size()));
        image.put8(at + HeaderPacked, PackedZlib);
        image.putBytes(at + SectionHeaderSize, packed[k]);
        running = uint32_t(alignUp(uint64_t(running) + SectionHeaderSize + packedLength));
    }
    image.put16(dir + DirCount, uint16_t(SavedSectionCount));
    image.put32(FirstSectionOffset + HeaderLength, running);
    image.ensure(dir + running);
    return running;
}

} // namespace fdu

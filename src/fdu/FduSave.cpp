// The save driver: a fresh image with the directory and twelve sections in a
// fixed order, each packed with zlib, written with the length of the file read
// last. A list that no longer fits that length is refused, never cut short.
#include "CFdu.h"

#include "FduFormat.h"
#include "FileMessage.h"
#include "SectionPacker.h"

#include "TDM_7xx.h"

#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QSaveFile>

#include <functional>
#include <new>

#ifdef Q_OS_UNIX
#include <fcntl.h>
#endif

namespace fdu {

using namespace format;

namespace {

constexpr uint16_t SavedSectionCount = 12;

uint32_t alignUp(uint64_t value)
{
    return uint32_t((value + SectionAlignment - 1) / SectionAlignment * SectionAlignment);
}

QString byteCount(qint64 n)
{
    return QLocale(QLocale::English).toString(n);
}

} // namespace

FileResult CFdu::Save(const QString& path)
{
    return undoneOnFailure([&] {
        QByteArray image;
        const FileResult built = buildFile(image);
        return built.ok() ? writeFile(path, image) : built;
    });
}

FileResult CFdu::SaveImage(QByteArray& image)
{
    return undoneOnFailure([&] { return buildFile(image); });
}

// The writers renumber rows and fill GroupNames; a refused save undoes that.
FileResult CFdu::undoneOnFailure(const std::function<FileResult()>& save)
{
    const CFdu before(*this);
    const auto tablesBefore = dm_->snapshot();
    const FileResult result = save();
    if (!result.ok()) {
        *this = before;
        dm_->restore(tablesBefore);
    }
    return result;
}

FileResult CFdu::buildFile(QByteArray& file)
{
    const QString problem = CheckSaveLimits();
    if (!problem.isEmpty())
        return {ResultCreateFailed, problem};
    ByteBuffer image;
    try {
        BuildImage(image);
        if (uint64_t(image.size()) > FileSize)
            return {
                ResultCreateFailed,
                fileMessage(QT_TRANSLATE_NOOP("FileMessage",
                                              "The channel list no longer fits the receiver's file: %1 of %2 bytes"))
                    .arg(byteCount(image.size()), byteCount(FileSize))};
        image.ensure(qsizetype(FileSize));
    } catch (const std::bad_alloc&) {
        return {ResultNoMemory, ResultText(ResultNoMemory)};
    }
    file = image.bytes();
    return {ResultOk, ResultText(ResultOk)};
}

// Through a temporary file beside the target and a rename: a failure on the
// way leaves the old file as it was. The first save over a file in this run
// keeps the file as it was beside it before the rename replaces it.
FileResult CFdu::writeFile(const QString& path, const QByteArray& image)
{
    const QFileInfo target(path);
    if (target.exists() && !target.isFile())
        return {ResultCreateFailed,
                fileMessage(QT_TRANSLATE_NOOP("FileMessage", "Cannot create file %1: not a regular file")).arg(path)};
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return {
            ResultCreateFailed,
            fileMessage(QT_TRANSLATE_NOOP("FileMessage", "Cannot create file %1: %2")).arg(path, file.errorString())};
    if (file.write(image) != image.size() || !file.flush()) {
        const QString why = file.errorString();
        file.cancelWriting();
        return {ResultCreateFailed,
                fileMessage(QT_TRANSLATE_NOOP("FileMessage", "Cannot write file %1: %2")).arg(path, why)};
    }
    const QString backupProblem = backups_.keep(path);
    if (!backupProblem.isEmpty()) {
        file.cancelWriting();
        return {ResultCreateFailed, backupProblem};
    }
    if (!file.commit())
        return {
            ResultCreateFailed,
            fileMessage(QT_TRANSLATE_NOOP("FileMessage", "Cannot write file %1: %2")).arg(path, file.errorString())};
    if (VerifyWrites && ReadBack(path) != image)
        return {ResultCreateFailed,
                fileMessage(QT_TRANSLATE_NOOP("FileMessage", "Cannot write file %1: it does not read back as it "
                                                              "was written; the drive may be faulty or was removed")).arg(path)};
    return {ResultOk, ResultText(ResultOk)};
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

uint32_t CFdu::BuildImage(ByteBuffer& image)
{
    const qsizetype dir = FirstSectionOffset + SectionHeaderSize;   // directory data
    image.ensure(dir + DirSections);
    image.put32(FirstSectionOffset + HeaderId, Id::Directory);
    std::fill(image.bytes().begin() + dir + DirEntries, image.bytes().begin() + dir + DirSections, char(EntryFill));

    const std::function<SectionOut()> writers[SavedSectionCount] = {
        [this] { return WriteVersion(); },
        [this] { return WriteLnbs(); },
        [this] { return WriteSatellites(); },
        [this] { return WriteTransponders(); },
        [this] { return WriteServices(true); },
        [this] { return WriteServices(false); },
        [this] { return WriteNameTable(true); },
        [this] { return WriteNameTable(false); },
        [this] { return WriteStoredBlock(); },
        [this] { return WriteTimers(); },
        [this] { return WriteFavGroups(); },
        [this] { return WriteBlockRecords(); },
    };

    SectionPacker packer;
    uint32_t running = DirSections;
    for (uint32_t k = 0; k < SavedSectionCount; ++k) {
        const SectionOut section = writers[k]();
        const QByteArray packed = packer.pack(section.data.bytes());
        const qsizetype entry = dir + DirEntries + qsizetype(DirEntrySize) * k;
        const qsizetype at = dir + running;
        image.put32(entry + EntryId, section.Id);
        image.put32(entry + EntryOffset, running);
        image.put32(entry + EntrySize, uint32_t(packed.size()) + SectionHeaderSize);
        image.put32(at + HeaderId, section.Id);
        image.put32(at + HeaderLength, uint32_t(packed.size()));
        image.put32(at + HeaderCrc, uint32_t(section.data.size()));
        image.put8(at + HeaderPacked, PackedZlib);
        image.putBytes(at + SectionHeaderSize, packed);
        running = alignUp(uint64_t(running) + SectionHeaderSize + uint64_t(packed.size()));
    }
    image.put16(dir + DirCount, SavedSectionCount);
    image.put32(FirstSectionOffset + HeaderLength, running);
    image.ensure(dir + running);
    return running;
}

SectionOut CFdu::WriteVersion()
{
    SectionOut out;
    out.Id = Id::Version;
    out.data.putBytes(0, Version.left(VersionWritten));
    out.data.ensure(VersionLength);
    return out;
}

} // namespace fdu

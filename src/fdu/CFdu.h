#pragma once
// The receiver's .fdu file: container, load driver and save driver. One object
// lives beside the window for the whole run. Copyable, so a caller can keep the
// state of the open file and put it back when a newer load is refused.

#include "ByteView.h"
#include "OriginalBackup.h"
#include "Section.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

#include <array>
#include <cstdint>
#include <functional>
#include <vector>

namespace dm { class TDM_7xx; class MemTable; class TableLoader; }

namespace fdu {

// Result codes of ReadImage, CheckImage and Save.
enum ResultCode : int {
    ResultOk = 0,
    ResultCanceled = 2,
    ResultNoMemory = 5,
    ResultNoFile = 6,
    ResultFileCrashed = 7,
    ResultCreateFailed = 8,
    ResultInvalidFormat = 9,
    ResultBadChecksum = 10,
    ResultVersionNotSupported = 11,
};

struct FileResult {
    int code = ResultOk;
    QString text;        // ResultText(code), or a more precise message (e.g. what does not fit)
    bool ok() const { return code == ResultOk; }
    bool shouldShow() const { return code > 4; }   // codes 1..4 are quiet
};

// What the last load found at each section it looked at (for `fdutool info`).
struct SectionReport {
    uint32_t Id = 0;
    uint64_t FileOffset = 0;      // of the section header; for a section inside a packed
                                  // directory, its offset within the unpacked data
    bool Packed = false;
    uint32_t StoredLength = 0;
    uint32_t UnpackedLength = 0;
    int Depth = 0;                // 0: the section at 1024; 1: listed in its directory
    QString Status;               // "loaded", "CRC mismatch", "unknown id", "skipped: <why>", ...
};

class CFdu {
public:
    explicit CFdu(dm::TDM_7xx& dm);
    virtual ~CFdu();
    CFdu(const CFdu&) = default;
    CFdu& operator=(const CFdu&);   // copies file state, keeps the database reference and the backups made

    // The members below are the file's state (see the section readers and writers).
    uint32_t FileSize = 0;
    uint32_t BlockCount = 0;
    std::array<std::array<uint8_t, 124>, 20> BlockRecords{};
    std::array<uint8_t, 1836> StoredBlock{};
    QByteArray Version;                               // Windows-1251, at most 127 characters
    std::array<std::array<uint8_t, 128>, 16> GroupNames{};
    QList<QByteArray> ServiceNames;
    QList<QByteArray> TpNames;
    QList<QByteArray> NameTable;
    uint32_t TvCount = 0;
    uint32_t RadioCount = 0;
    QString FilePath;
    std::array<uint32_t, 16> FavCount{};

    // Sections seen by the last Load, in the order they were looked at.
    QList<SectionReport> LoadReport;

    void Reset();
    // Reads the file and fills the (empty) tables. Shows nothing itself: the caller
    // shows result.text when result.shouldShow(). A file that cannot be loaded as a
    // whole leaves the tables empty.
    FileResult Load(const QString& path);
    // Load from an image already in memory: FileSize follows the image, FilePath is kept.
    FileResult LoadImage(const QByteArray& image);
    // Builds the image from the tables and writes it to `path` (FileSize bytes),
    // through a temporary file and a rename; the first save over an existing file
    // in this run keeps that file as PATH.bak. Refuses, with a message saying what
    // does not fit or cannot be written, instead of writing a truncated or corrupt
    // file; a refused save changes nothing on disk.
    FileResult Save(const QString& path);
    // Save without the file: `image` receives the FileSize bytes Save would write.
    FileResult SaveImage(QByteArray& image);
    // When set, Save reads the written file back from the drive and compares it
    // byte for byte; a difference is a failed write (removable drives).
    bool VerifyWrites = false;

    static QString ResultText(int code);

    // ---- container and load driver
    FileResult ReadImage(const QString& path, QByteArray& image);
    static int CheckImage(ByteView image);
    bool ParseSection(const SectionView& section);
    // The plain copy (header and data) of a packed section; empty when there is none.
    QByteArray UnpackSection(const SectionView& section);
    bool ParseDirectory(const SectionView& section);
    static uint32_t SectionCrc(const uint8_t* data, size_t length);
    bool ReadVersion(const SectionView& section);

    // ---- name text between the file's ISO/IEC 8859-5 letters and Windows-1251
    static QByteArray DecodeName(ByteView field, int width);
    // The same into `out`, which has room for `width` bytes; returns the length.
    static qsizetype DecodeNameInto(ByteView field, int width, char* out);
    static QByteArray EncodeName(const QByteArray& text);

    // ---- section readers (a plain, checked section; true when taken)
    bool ReadLnbs(const SectionView& section);
    bool ReadSatellites(const SectionView& section);
    bool ReadTransponders(const SectionView& section);
    bool ReadServices(const SectionView& section);
    bool ReadNameTable(const SectionView& section);
    void AssignServiceNames();
    void MarkUsedTransponders();
    static QByteArray CaSystemName(uint32_t caSystemId);
    bool ReadFavGroups(const SectionView& section);
    // The service a favourite entry is made for, as its reader has just stored it.
    struct FavOwner {
        int serviceCode;
        int typCh;
        int satIdx;
    };
    // Where the favourites table stores what an entry gets, resolved once per section.
    struct FavSlots {
        int group, service, typCh, n, satName;
    };
    static FavSlots favSlots(const dm::TableLoader& favourites);
    void AddFavEntries(uint32_t favMask, dm::TableLoader& favourites, const FavSlots& places, const FavOwner& owner);
    bool ReadTimers(const SectionView& section);
    bool ReadStoredBlock(const SectionView& section);
    bool ReadBlockRecords(const SectionView& section);

    // ---- save driver and section writers
    // Lays out the directory and the twelve sections; returns the directory data length.
    uint32_t BuildImage(ByteBuffer& image);
    SectionOut WriteVersion();
    SectionOut WriteLnbs();
    SectionOut WriteSatellites();
    SectionOut WriteTransponders();
    SectionOut WriteServices(bool tv);
    SectionOut WriteNameTable(bool serviceNames);
    SectionOut WriteStoredBlock();
    SectionOut WriteTimers();
    SectionOut WriteFavGroups();
    SectionOut WriteBlockRecords();
    // Empty when the tables can be saved; otherwise what stands in the way.
    QString CheckSaveLimits();

protected:
    // What the drive gives back for `path` once it is written, past the cache
    // where the system allows it; an empty array when it cannot be read.
    virtual QByteArray ReadBack(const QString& path) const;

private:
    enum class LoadFault { None, Container, BrokenStream };

    bool refuse(const QString& why);          // records why a reader refused its section
    // The section's Count, when its data holds that many records of `size` bytes.
    bool checkedCount(const SectionView& section, uint32_t size, uint32_t& count);
    void noteSection(const SectionView& section, uint64_t offset, const QString& status);
    bool parseChecked(const SectionView& section);
    bool dispatch(const SectionView& section);
    CFdu beginLoad();
    FileResult parseImage(const QByteArray& image, const CFdu& before);
    FileResult refuseLoad(const CFdu& before, int code);
    FileResult undoneOnFailure(const std::function<FileResult()>& save);
    FileResult buildFile(QByteArray& file);
    FileResult writeFile(const QString& path, const QByteArray& image);

    dm::TDM_7xx* dm_;
    // Per load: where the section being parsed was found, why a reader refused,
    // how deep the directory walk is, what stopped the load.
    uint64_t currentOffset_ = 0;
    int depth_ = 0;
    QString refusal_;
    LoadFault fault_ = LoadFault::None;
    // Transponder slots filled by the current load, and satellite / transponder
    // codes written by the current save: a map entry outside these is stale.
    std::vector<bool> tpSlotLoaded_;
    std::vector<bool> tpUsed_;    // by transponder slot: a channel of the current load names it
    std::vector<bool> satWritten_;
    std::vector<bool> tpWritten_;
    // Files this object has already kept a backup of; belongs to the run, not
    // to the open file, so assigning file state keeps it.
    OriginalBackup backups_;
};

} // namespace fdu

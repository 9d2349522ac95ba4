#pragma once
// The receiver's .fdu file as the window and fdutool see it: the file's own
// state (FileState), and the load and the save, each of which works in a
// context of its own (LoadContext, SaveContext) so that nothing of one load or
// save outlives it. One object lives beside the window for the whole run; it is
// not copied: a caller that wants the state back keeps a FileState.

#include "fdu/ByteView.h"
#include "fdu/FileState.h"
#include "fdu/OriginalBackup.h"
#include "fdu/SectionPackCache.h"

#include <QByteArray>
#include <QString>

#include <cstdint>
#include <memory>
#include <utility>

namespace dm {
class TDM_7xx;
}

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
    FileResult() = default;
    FileResult(int resultCode, QString resultText, QString saveNotice = {})
        : code(resultCode), text(std::move(resultText)), notice(std::move(saveNotice))
    {
    }
    int code = ResultOk;
    QString text;   // ResultText(code), or a more precise message (e.g. what does not fit)
    QString notice; // a save that went ahead without something the user expects (a backup)
    bool ok() const { return code == ResultOk; }
    bool shouldShow() const { return code > 4; } // codes 1..4 are quiet
};

class CFdu : public FileState {
public:
    explicit CFdu(dm::TDM_7xx& dm);
    virtual ~CFdu();
    CFdu(const CFdu&) = delete;
    CFdu& operator=(const CFdu&) = delete;

    FileState& state() { return *this; }
    const FileState& state() const { return *this; }

    // Numbering of the favourites starts again (the list keeps its entries; the
    // counters are the list's own, TDM_7xx::FavCount).
    void Reset();
    // Reads the file and fills the (empty) tables. Shows nothing itself: the caller
    // shows result.text when result.shouldShow(). A file that cannot be loaded as a
    // whole leaves the tables empty.
    FileResult Load(const QString& path);
    // Load from an image already in memory: FileSize follows the image, FilePath is kept.
    FileResult LoadImage(const QByteArray& image);
    // A file the list was made from besides the one opened (a scan table, the
    // other list of a merge, a JSON document): no save puts a backup over it.
    // The next open forgets it.
    void AddInputFile(const QString& path) { backups_.addInput(path); }
    // Builds the image from the tables and writes it to `path` (FileSize bytes),
    // through a temporary file and a rename; the first save over an existing file
    // since the list was opened keeps that file as PATH.bak, unless PATH.bak is a
    // file the list was made from (then `notice` says no backup was made). Refuses, with a message saying what
    // does not fit or cannot be written, instead of writing a truncated or corrupt
    // file; a refused save changes nothing on disk, in the tables or in this object.
    // Once the file is written the rows get their new numbers (N, NameIndex).
    FileResult Save(const QString& path);
    // Save without the file: `image` receives the FileSize bytes Save would write.
    FileResult SaveImage(QByteArray& image);
    // When set, Save reads the written file back from the drive and compares it
    // byte for byte; a difference is a failed write (removable drives).
    bool VerifyWrites = false;

    static QString ResultText(int code);

    // ---- container
    FileResult ReadImage(const QString& path, QByteArray& image);
    static int CheckImage(ByteView image);
    static uint32_t SectionCrc(const uint8_t* data, size_t length);

    // ---- name text between the file's ISO/IEC 8859-5 letters and Windows-1251
    static QByteArray DecodeName(ByteView field, int width);
    // The same into `out`, which has room for `width` bytes; returns the length.
    static qsizetype DecodeNameInto(ByteView field, int width, char* out);
    static QByteArray EncodeName(const QByteArray& text);
    // The name of the access system a service record gives (CaSystemId).
    static QByteArray CaSystemName(uint32_t caSystemId);

    // The sections as this object last packed them, for trial saves to reuse.
    // Guarded by its own mutex: safe from a worker thread during a save. Shared, so
    // a check still running on a worker keeps it after this object is gone.
    SectionPackCache& packCache() const { return *packCache_; }
    std::shared_ptr<SectionPackCache> sharedPackCache() const { return packCache_; }

protected:
    // What the drive gives back for `path` once it is written, past the cache
    // where the system allows it; an empty array when it cannot be read.
    virtual QByteArray ReadBack(const QString& path) const;

private:
    void clearLoadFindings();
    FileResult parseImage(const QByteArray& image, const FileState& before);
    using FavCounts = std::array<uint32_t, format::GroupCount>; // as TDM_7xx::FavCount
    FileResult refuseLoad(const FileState& before, const FavCounts& countsBefore, int code);
    FileResult save(const QString* path, QByteArray& image);
    FileResult writeFile(const QString& path, const QByteArray& image);

    dm::TDM_7xx* dm_;
    // Files this object has already kept a backup of since the list was opened.
    OriginalBackup backups_;
    std::shared_ptr<SectionPackCache> packCache_ = std::make_shared<SectionPackCache>();
};

} // namespace fdu

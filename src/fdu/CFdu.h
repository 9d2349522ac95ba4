#pragma once
// The receiver's .fdu file: container, load driver and save driver. One object
// lives beside the window for the whole run. Copyable, so a caller can keep the
// state of the open file and put it back when a newer load is refused.

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <array>
#include <cstdint>

namespace dm { class TDM_7xx; }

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

class CFdu {
public:
    explicit CFdu(dm::TDM_7xx& dm);
    virtual ~CFdu();
    CFdu(const CFdu&) = default;
    CFdu& operator=(const CFdu&);   // copies file state, keeps the database reference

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

    void Reset();
    // Reads the file and fills the (empty) tables. Shows nothing itself: the caller
    // shows result.text when result.shouldShow(). A file that cannot be loaded as a
    // whole leaves the tables empty.
    FileResult Load(const QString& path);
    // Builds the image from the tables and writes it to `path` (FileSize bytes),
    // through a temporary file and a rename. Refuses, with a message saying what
    // does not fit, instead of writing a truncated or corrupt file.
    FileResult Save(const QString& path);

    static QString ResultText(int code);

private:
    dm::TDM_7xx* dm_;
};

} // namespace fdu

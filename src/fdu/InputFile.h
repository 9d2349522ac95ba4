#pragma once
// Reading a whole input file (a channel file, a JSON list) with a ceiling: only a
// regular file is read (a FIFO would keep the command waiting for a writer), and
// a file longer than any channel list is refused before it is read.

#include <QByteArray>
#include <QFile>
#include <QString>

namespace fdu {

struct InputFile {
    enum Outcome {
        Read,
        CannotOpen, // missing, not a regular file, or not readable
        TooLarge,   // longer than the ceiling; nothing was read
        Failed,     // the read itself failed
    };
    Outcome outcome = CannotOpen;
    qint64 size = 0; // the file's length, or the bytes a stream gave
    QString message; // empty when read
    bool ok() const { return outcome == Read; }
};

// Opens `path` for reading only when it is a regular file, without ever waiting
// (a FIFO, a device or a folder is refused). Else false, with `why` the reason.
bool openRegularFile(QFile& file, const QString& path, QString& why);

InputFile readInputFile(const QString& path, qint64 ceiling, QByteArray& bytes);

} // namespace fdu

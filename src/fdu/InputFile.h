#pragma once
// Reading a whole input file (a channel file, a JSON list) with a ceiling: a file
// longer than any channel list is refused before it is read, and a stream with no
// length (a pipe, a device such as /dev/zero) is read only up to the ceiling.

#include <QByteArray>
#include <QString>

namespace fdu {

struct InputFile {
    enum Outcome {
        Read,
        CannotOpen, // missing, a folder, or not readable
        TooLarge,   // longer than the ceiling; nothing (or only the ceiling) was read
        Failed,     // the read itself failed
    };
    Outcome outcome = CannotOpen;
    qint64 size = 0; // the file's length, or the bytes a stream gave
    QString message; // empty when read
    bool ok() const { return outcome == Read; }
};

InputFile readInputFile(const QString& path, qint64 ceiling, QByteArray& bytes);

} // namespace fdu

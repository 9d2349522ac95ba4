#pragma once
// The one check every writing command makes before it writes a file (the save,
// "Сохранить как...", the flash drive, CSV, PDF, `fdutool` save-as, build and
// export): the target must be a regular file or not exist yet, never a device,
// a FIFO or a folder, which a write through a temporary file and a rename would
// replace; and it must not be the file the command reads from, unless writing
// there is the command's job (the save), whose caller passes no input.

#include <QByteArray>
#include <QString>

class QFileDevice;

namespace fdu {

// Empty when `target` may be written; else the message, naming the target.
QString writeTargetProblem(const QString& target, const QString& input = {});

// Writes all of `bytes`, or false with the system's reason in file.errorString():
// a full disk first takes part of a write without a word, and only the next
// write tells why ("No space left on device"). Open `file` Unbuffered: a
// buffered write is cut short at the flush, where the reason is lost.
bool writeWhole(QFileDevice& file, const QByteArray& bytes);

// One existing file however it is named: through a link, a relative path, a second hard link.
bool sameFile(const QString& a, const QString& b);

} // namespace fdu

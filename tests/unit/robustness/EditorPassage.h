#pragma once
// One input on its way through the editor: open, save, open the saved file.
// Whatever the bytes, the way must end in one of two places: the file is
// refused with a message and the tables stay empty, or it loads; and a list
// that loads either saves a file of FileSize bytes that loads again, or the
// save is refused with a message.

#include "fdu/CFdu.h"

#include <QByteArray>
#include <QList>
#include <QString>

namespace robustness {

struct Passage {
    fdu::FileResult load;
    fdu::FileResult save;             // only when the load succeeded
    QList<fdu::SectionReport> report; // the load's report of its sections
    QString fault;                    // empty when every step held
    const fdu::SectionReport* sectionAt(uint64_t fileOffset) const;
};

enum class Through { Memory, Disk };

// Through::Disk writes the input to a temporary file and opens, saves and
// reopens it exactly as the editor does; Through::Memory skips the files.
Passage passEditor(const QByteArray& image, Through through = Through::Memory);

} // namespace robustness

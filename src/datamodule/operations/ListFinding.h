#pragma once
#include <QByteArray>
#include <QString>

namespace dm::ops {

enum class FindingKind {
    SectionNotLoaded,    // a section of the file was left out on load: a save writes the list without it
    MissingTransponder,  // a channel's transponder is gone
    MissingSatellite,    // a channel's or transponder's satellite is gone
    MissingLnb,          // a satellite's LNB index names no LNB (255 = none is fine)
    NoType,              // a channel neither TV nor radio: the save refuses the list
    DuplicateService,    // the same SvcId twice on one transponder
    NoFrequency,         // a transponder with frequency 0 is dropped when the file is read
    KeyBeyondFile,       // a key the save cannot renumber
    BeyondReader,        // more rows than the receiver's file loads back
    ListTooLarge,        // the saved list would not fit the file's length
    UnshowableName,      // characters the receiver shows differently or loses
    NameChanged,         // a channel name that comes back otherwise after a save (cut, blank)
    ValueOutOfRange,     // a number its field in the file cannot hold: a save refuses the list
    TimerWithoutChannel, // a timer naming no channel is left out of the file
};

// One problem of the open list, and the row it is about, so the window can jump there.
struct ListFinding {
    FindingKind kind = FindingKind::MissingTransponder;
    QByteArray table; // "ServiceTable", "TrTable", ...; empty when about the whole list
    int code = -1;    // Code of that row; -1 when about the whole list
    QString message;  // English
    QString messageRu;
};

} // namespace dm::ops

#pragma once
// The sections the last load looked at and left out: damaged, of an unknown
// kind, or refused by their reader. The rest of the list loads, but a save
// writes the list without them, so every caller says so before it happens.

#include "fdu/CFdu.h"

#include "datamodule/operations/ListFinding.h"

#include <QList>
#include <QString>

#include <vector>

namespace fdu {

struct SkippedSections {
    int total = 0;                // sections of the file (those its directory lists)
    QList<SectionReport> skipped; // in file order
    bool any() const { return !skipped.isEmpty(); }
};

SkippedSections skippedSections(const CFdu& file);

// What a section holds, in words ("transponders", "channel names").
struct SectionName {
    QString en;
    QString ru;
    bool known = true; // false: a section kind the editor has no name for ("section FD03015A")
};
SectionName sectionName(uint32_t id);

// The skipped sections by name, each once with how many entries named it:
// "TV channels ×64, radio channels".
QString skippedSectionNames(const SkippedSections& sections, bool english);
// "2 of 12 sections are damaged and were not loaded: transponders, channel names.
// A save writes the list without them." Empty when nothing was skipped.
QString skippedSectionsWarning(const SkippedSections& sections);
// One finding per kind of skipped section (its id and why), per group name the
// load left empty and per timer it left out, for the problems panel and
// `fdutool check`.
std::vector<dm::ops::ListFinding> skippedSectionFindings(const CFdu& file);

} // namespace fdu

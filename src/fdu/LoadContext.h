#pragma once
// The scratch state of one load: where the section being parsed lies, why a
// reader refused it, and what one section leaves for the next (which satellite
// each transponder slot of this file names, the service names). Made fresh for
// every load, so nothing of an earlier file can leak into this one.

#include "fdu/FileState.h"
#include "fdu/Section.h"

#include <QByteArray>
#include <QList>
#include <QString>

#include <cstdint>
#include <vector>

namespace dm {
class TDM_7xx;
}

namespace fdu {

enum class LoadFault { None, Container };

struct LoadContext {
    LoadContext(dm::TDM_7xx& db, FileState& file);

    dm::TDM_7xx& db;
    FileState& file; // what the sections carry for the file object

    ByteView image; // the file's bytes; the directory's data lies inside them unless it was packed
    uint64_t currentOffset = 0;
    int depth = 0;
    QString refusal;
    LoadFault fault = LoadFault::None;
    // Bytes the packed sections of this file may still inflate to, all together.
    uint64_t inflateBudget = format::MaxUnpackedFile;

    static constexpr int NoSatellite = -1;
    // By transponder slot: the satellite index its record carries; NoSatellite
    // for a slot this file did not fill.
    std::vector<int> tpSlotSatellite;
    std::vector<bool> tpUsed; // by transponder slot: a channel of this file names it
    // The service names, given to the services at the end: each from its start
    // to the end of its table, read from the table's bytes kept whole.
    std::vector<ByteView> serviceNames;
    QList<QByteArray> serviceNameTables;
    uint32_t TvCount = 0;
    uint32_t RadioCount = 0;

    // Records why a reader refused its section; always false.
    bool refuse(const QString& why);
    // The section's Count, when its data holds that many records of `size` bytes.
    bool checkedCount(const SectionView& section, uint32_t size, uint32_t& count);
};

} // namespace fdu

#pragma once
// The scratch state of one save: the new position of every satellite and
// transponder written (by its key), the name lists the writers collect, the
// group name block as written, and the numbers the rows get. The writers only
// read the tables; the file object applies the numbers once the whole image is
// built and written, so a refused save leaves the tables as they were.

#include "fdu/FileState.h"

#include "tableengine/MemTable.h"

#include <QByteArray>
#include <QList>

#include <cstdint>
#include <vector>

namespace dm {
class TDM_7xx;
}

namespace fdu {

// The rows of the three renumbered tables in the order they were written.
struct Renumbering {
    std::vector<dm::RowId> satellites;   // N := place + 1
    std::vector<dm::RowId> transponders; // N := place + 1, NameIndex := place
    struct Service {
        dm::RowId row;
        int n;         // place within its type, from 1
        int nameIndex; // place in the service name table
    };
    std::vector<Service> services;
};

struct SaveContext {
    SaveContext(dm::TDM_7xx& db, const FileState& file);

    dm::TDM_7xx& db; // read through row scopes only: no cursor moves, no value changes
    const FileState& file;

    static constexpr int32_t NotWritten = -1;
    // By key (Code): the place the row took in its section; NotWritten for a
    // key this save did not write.
    std::vector<int32_t> satNewIndex;
    std::vector<int32_t> tpNewIndex;
    QList<QByteArray> ServiceNames;
    QList<QByteArray> TpNames;
    GroupNameBlock GroupNames;
    Renumbering renumbering;

    // The new place of key `code`, or NotWritten.
    static int32_t newIndexOf(const std::vector<int32_t>& map, int code)
    {
        return code >= 0 && size_t(code) < map.size() ? map[size_t(code)] : NotWritten;
    }
};

// Gives the rows the numbers a save wrote for them, in one step per table:
// no row events, one reset to the views.
void applyRenumbering(dm::TDM_7xx& db, const Renumbering& renumbering);

} // namespace fdu

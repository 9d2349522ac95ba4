#pragma once
// The whole channel database at one moment, for undo: the seven data tables and
// the two display caches. Taking one is cheap because the tables share their
// rows with it until they are written.

#include "datamodule/TDM_7xx.h"

#include <array>
#include <memory>

namespace dm::ops {

class DatabaseState {
public:
    // `previous`, when given, lends its caches if they have not changed, so a
    // history of states keeps one copy of them.
    static std::shared_ptr<const DatabaseState> capture(const TDM_7xx& db, const DatabaseState* previous = nullptr);

    using Tables = std::array<bool, TDM_7xx::DataTableCount>; // TDM_7xx::dataTables order

    // Puts every table back as captured: rows, order, Code counters, filter texts
    // and current rows. Sends one reset per table, posts nothing, runs no rule.
    void restoreInto(TDM_7xx& db) const;
    // The same for the tables marked in `which` only (the caches always).
    void restoreInto(TDM_7xx& db, const Tables& which) const;
    // The tables of `db` that hold other rows, another stored order or another
    // Code counter than captured here: the ones an undo must put back.
    Tables tablesDifferingFrom(const TDM_7xx& db) const;

    // Whether both hold the same rows with the same values in the same stored
    // order, and the same caches. Filter texts, current rows and a sort in force
    // do not count: they are how the list is viewed, not what the file holds.
    bool sameContent(const DatabaseState& other) const;
    // Whether both would write every table's rows in the same order: the stored
    // order, or the order of a sort in force, which the next save writes.
    bool sameWrittenOrder(const DatabaseState& other) const;

    struct Sort {
        QString fields; // "" = the stored order
        bool descending = false;
    };
    // The sort in force on the table at `index` (TDM_7xx::dataTables order).
    Sort sortOf(size_t index) const;

    // Whether two snapshots of one table hold the very same rows in the same
    // stored order (a filter or a sort in force aside). Rows are compared by
    // identity, so this is cheap; equal values in rows stored apart count as different.
    static bool sameRows(const MemTable::Snapshot& a, const MemTable::Snapshot& b);

    // A rough count of the bytes this state keeps alive on its own (the row
    // handles and indexes; the rows themselves are mostly shared).
    size_t approximateBytes() const;

private:
    using SatNames = std::array<QByteArray, SatNameCacheSize>;
    using TpFreqs = std::array<int, TpFreqCacheSize>;
    std::array<std::shared_ptr<const MemTable::Snapshot>, TDM_7xx::DataTableCount> tables_;
    std::shared_ptr<const SatNames> satNames_;
    std::shared_ptr<const TpFreqs> tpFreqs_;
};

} // namespace dm::ops

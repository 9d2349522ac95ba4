#pragma once
// The open list at one moment: the seven data tables, the two display caches and
// the favourite counters. Undo and redo put one back, and so does an open the
// loader refuses. Taking one is cheap because the tables share their rows with
// it until they are written.

#include "datamodule/TDM_7xx.h"

#include <array>
#include <memory>

namespace dm {

class ListSnapshot {
public:
    // `previous`, when given, lends its caches if they have not changed, so a
    // history of snapshots keeps one copy of them.
    static std::shared_ptr<const ListSnapshot> capture(const TDM_7xx& db, const ListSnapshot* previous = nullptr);

    using Tables = std::array<bool, TDM_7xx::DataTableCount>; // TDM_7xx::dataTables order

    // Puts every table back as captured: rows, order, Code counters, filter texts
    // and current rows; the caches and the favourite counters too. Sends one
    // reset per table, posts nothing, runs no rule.
    void restoreInto(TDM_7xx& db) const;
    // The same for the tables marked in `which` only (the caches and counters always).
    void restoreInto(TDM_7xx& db, const Tables& which) const;
    // The tables of `db` that hold other rows, another stored order or another
    // Code counter than captured here: the ones an undo must put back.
    Tables tablesDifferingFrom(const TDM_7xx& db) const;

    // Whether both hold the same rows with the same values in the same stored
    // order, the same caches and the same favourite counters. Filter texts, current
    // rows and a sort in force do not count: they are how the list is viewed, not
    // what the file holds.
    bool sameContent(const ListSnapshot& other) const;
    // Whether both would write every table's rows in the same order: the stored
    // order, or the order of a sort in force, which the next save writes.
    bool sameWrittenOrder(const ListSnapshot& other) const;

    // The sort in force on the table at `index` (TDM_7xx::dataTables order).
    MemTable::SortOrder sortOf(size_t index) const;
    const FavCounters& favCount() const { return favCount_; }

    // A rough count of the bytes this snapshot keeps alive on its own (the row
    // handles and indexes; the rows themselves are mostly shared).
    size_t approximateBytes() const;

private:
    using SatNames = std::array<QByteArray, SatNameCacheSize>;
    using TpFreqs = std::array<int, TpFreqCacheSize>;
    std::array<std::shared_ptr<const MemTable::Snapshot>, TDM_7xx::DataTableCount> tables_;
    std::shared_ptr<const SatNames> satNames_;
    std::shared_ptr<const TpFreqs> tpFreqs_;
    FavCounters favCount_{};
};

} // namespace dm

/*
 * Captures and restores a TDM_7xx channel list as a whole: one snapshot per data table in
 * dataTables() order, copies of the satellite-name and transponder-frequency caches, and FavCount.
 * Snapshots are shared as const, and a capture reuses the previous capture's cache copy when that
 * cache is unchanged.
 */
#include "datamodule/ListSnapshot.h"

namespace dm {

std::shared_ptr<const ListSnapshot> ListSnapshot::capture(const TDM_7xx& db, const ListSnapshot* previous)
{
    auto state = std::make_shared<ListSnapshot>();
    const auto tables = db.dataTables();
    for (size_t i = 0; i < tables.size(); ++i)
        state->tables_[i] = tables[i]->snapshot();
    // Sharing an unchanged cache saves a copy per capture and lets sameContent match the two by
    // pointer.
    if (previous && *previous->satNames_ == db.SatNameCache)
        state->satNames_ = previous->satNames_;
    else
        state->satNames_ = std::make_shared<const SatNames>(db.SatNameCache);
    if (previous && *previous->tpFreqs_ == db.TpFreqCache)
        state->tpFreqs_ = previous->tpFreqs_;
    else
        state->tpFreqs_ = std::make_shared<const TpFreqs>(db.TpFreqCache);
    state->favCount_ = db.FavCount;
    return state;
}

void ListSnapshot::restoreInto(TDM_7xx& db) const
{
    Tables all;
    all.fill(true);
    restoreInto(db, all);
}

// which[i] selects the i-th table of dataTables(); the caches and FavCount are restored whatever
// it holds.
void ListSnapshot::restoreInto(TDM_7xx& db, const Tables& which) const
{
    // The caches first: the calculated columns read them while the tables tell their views.
    db.SatNameCache = *satNames_;
    db.TpFreqCache = *tpFreqs_;
    db.FavCount = favCount_;
    const auto tables = db.dataTables();
    for (size_t i = 0; i < tables.size(); ++i)
        if (which[i])
            tables[i]->restore(tables_[i]);
}

ListSnapshot::Tables ListSnapshot::tablesDifferingFrom(const TDM_7xx& db) const
{
    Tables differ{};
    const auto tables = db.dataTables();
    for (size_t i = 0; i < tables.size(); ++i) {
        const auto live = tables[i]->snapshot();
        // A table differs when its next code or its stored rows differ from the snapshot's; each
        // live table is snapshotted just for this comparison.
        differ[i] = !MemTable::sameNextCode(*live, *tables_[i]) || !MemTable::sameStoredRows(*live, *tables_[i]);
    }
    return differ;
}

bool ListSnapshot::sameContent(const ListSnapshot& other) const
{
    if (favCount_ != other.favCount_)
        return false;
    for (size_t i = 0; i < tables_.size(); ++i)
        if (!MemTable::sameStoredValues(*tables_[i], *other.tables_[i]))
            return false;
    // Pointer equality first: caches shared by capture match without comparing their contents.
    return (satNames_ == other.satNames_ || *satNames_ == *other.satNames_)
           && (tpFreqs_ == other.tpFreqs_ || *tpFreqs_ == *other.tpFreqs_);
}

bool ListSnapshot::sameWrittenOrder(const ListSnapshot& other) const
{
    for (size_t i = 0; i < tables_.size(); ++i)
        if (!MemTable::sameWrittenOrder(*tables_[i], *other.tables_[i]))
            return false;
    return true;
}

MemTable::SortOrder ListSnapshot::sortOf(size_t index) const
{
    return MemTable::sortOf(*tables_.at(index));
}

// Shared caches are not counted; the figure covers only the object itself and its table snapshots.
size_t ListSnapshot::approximateBytes() const
{
    size_t bytes = sizeof(*this);
    for (const auto& table : tables_)
        bytes += MemTable::approximateBytes(*table);
    return bytes;
}

} // namespace dm

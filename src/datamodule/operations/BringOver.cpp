/*
 * Copies chosen differences of another channel list into the open list, and undoes everything when
 * the result breaks a file limit. Apply posts any pending service edit and takes a snapshot. It
 * then detaches the grids, keeps every cursor, and feeds each chosen comparison row to Work, which
 * creates missing satellites, transponders, LNB settings and groups as needed and keeps code maps
 * between the two lists. Timers, ordering and favourite renumbering follow. brokenLimit then
 * checks the changed list, and a refusal restores the snapshot and returns a summary that holds
 * only the refusal.
 */
#include "datamodule/operations/BringOver.h"

#include "datamodule/ListSnapshot.h"
#include "datamodule/operations/ChannelMatcher.h"
#include "datamodule/operations/ControlsDetached.h"
#include "datamodule/operations/CopiedValueCheck.h"
#include "datamodule/operations/CursorKept.h"
#include "datamodule/operations/FavouriteNumbering.h"

#include <algorithm>
#include <map>
#include <unordered_map>
#include <unordered_set>

namespace dm::ops {

namespace {

// The low 16 bits of FavIdx are the favourite-group bits; higher bits are carried over but are
// never read as groups.
constexpr quint32 GroupBits = 0xFFFF;

using CodeMap = std::unordered_map<int, int>;

// Turns the comparison's (open, other) pairs into a map from other code to open code; when one
// other code appears twice, try_emplace keeps the first pair.
CodeMap otherToOpen(const std::vector<std::pair<int, int>>& pairs)
{
    CodeMap map;
    for (const auto& [open, other] : pairs)
        map.try_emplace(other, open);
    return map;
}

// Maps each row's Code to its row, reading the Code inside a RowScope; on a duplicate Code the
// first row wins.
std::unordered_map<int, RowId> rowsByCode(MemTable& table)
{
    const Field code = table.codeField();
    std::unordered_map<int, RowId> rows;
    for (const RowId row : table.allRows()) {
        MemTable::RowScope scope(table, row);
        rows.try_emplace(code.asInteger(), row);
    }
    return rows;
}

// Fields that are not stored are always skipped, as are the named fields.
bool isSkipped(const FieldDef& def, std::initializer_list<const char*> skipped)
{
    return !def.isStored() || std::any_of(skipped.begin(), skipped.end(), [&](const char* s) { return def.name == s; });
}

// The stored values of a row of the other list into the open table's row being
// inserted (both tables have the same fields), but for `skipped`.
void copyStored(MemTable& from, RowId row, MemTable& to, std::initializer_list<const char*> skipped)
{
    // Values are read inside their own scope so the source row is left before the target is
    // written; index i fits both tables only because their field lists match.
    QVariantList values;
    {
        MemTable::RowScope scope(from, row);
        for (int i = 0; i < int(from.fieldDefs().size()); ++i)
            values.push_back(from.field(i).value());
    }
    for (int i = 0; i < int(to.fieldDefs().size()); ++i)
        if (!isSkipped(to.fieldDefs()[size_t(i)], skipped))
            to.field(i).setValue(values[i]);
}

// The stored values in field order, minus the skipped ones; timers and LNB settings are compared
// by equality of these lists.
QVariantList storedOf(MemTable& table, RowId row, std::initializer_list<const char*> skipped)
{
    MemTable::RowScope scope(table, row);
    QVariantList values;
    for (int i = 0; i < int(table.fieldDefs().size()); ++i)
        if (!isSkipped(table.fieldDefs()[size_t(i)], skipped))
            values.push_back(table.field(i).value());
    return values;
}

// Only TooLong has its own reason; every other problem counts as an unshowable name.
LeftReason reasonOf(CopiedValueProblem p)
{
    return p == CopiedValueProblem::TooLong ? LeftReason::NameTooLong : LeftReason::UnshowableName;
}

// An open-list group: its Code and its N, which owns bit N-1 of a service's mask.
struct Group {
    int code = 0;
    int n = 0;
};

// The work of one bring-over on the open list; the caller undoes it on a refusal.
class Work {
public:
    // Every code map and row index of the other list is built once here; the open list's
    // transponder rows, favourite rows and groups are read only when first needed.
    Work(TDM_7xx& db, TDM_7xx& other, const BringOverInput& input, const ListComparison& comparison,
         BringOverSummary& summary)
        : db_(db), other_(other), input_(input), summary_(summary),
          satellites_(otherToOpen(comparison.pairs.satellites)),
          transponders_(otherToOpen(comparison.pairs.transponders)), channels_(otherToOpen(comparison.pairs.channels)),
          otherSatellites_(rowsByCode(other.SatelliteTable)), otherTransponders_(rowsByCode(other.TrTable)),
          otherServices_(rowsByCode(other.ServiceTable)), otherLnbs_(rowsByCode(other.LnbTable))
    {
    }

    // Only two cases do work. A row found only in the other list is created when newChannels is
    // set, and a differing channel row gets its properties. Differing satellites and transponders,
    // and rows found only in the open list, are left alone. Any returned reason is added to
    // summary.left under the row's kind and name.
    void takeRow(const ComparisonRow& row, const BringOverOptions& options)
    {
        std::optional<LeftReason> left;
        if (row.category == CompareCategory::OnlyOther && options.newChannels) {
            if (row.kind == CompareKind::Satellite)
                left = satellite(row.otherCode).second;
            else if (row.kind == CompareKind::Transponder)
                left = transponder(row.otherCode).second;
            else
                left = newChannel(row.otherCode, options);
        } else if (row.category == CompareCategory::Differs && row.kind != CompareKind::Satellite
                   && row.kind != CompareKind::Transponder) {
            left = properties(row, options);
        }
        if (left)
            summary_.left.push_back({row.kind, row.name, *left});
    }

    void timers()
    {
        MemTable& here = db_.AlarmTable;
        MemTable& there = other_.AlarmTable;
        using Timer = std::pair<QVariantList, int>; // the values but the channel, and the channel
        // Timers already in the open list, each as its values without Code and channel plus its
        // channel, so exact duplicates can be skipped.
        std::vector<Timer> existing;
        for (const RowId row : here.allRows()) {
            MemTable::RowScope scope(here, row);
            existing.emplace_back(storedOf(here, row, {"Code", "SvcIdx"}), db_.alarm.svcIdx.asInteger());
        }
        for (const RowId row : there.allRows()) {
            int channel = 0;
            QByteArray name;
            {
                MemTable::RowScope scope(there, row);
                channel = other_.alarm.svcIdx.asInteger();
                name = other_.alarm.svcName.asString();
            }
            // The timer's channel must map to an open-list channel, either paired by the
            // comparison or brought over earlier in this run; this is why timers run after the
            // rows.
            const auto it = channels_.find(channel);
            if (it == channels_.end()) {
                // A timer with no mapped channel is reported under the TV kind, whatever kind its
                // channel has.
                summary_.left.push_back({CompareKind::Tv, name, LeftReason::TimerWithoutChannel});
                continue;
            }
            Timer timer{storedOf(there, row, {"Code", "SvcIdx"}), it->second};
            // A timer equal in every stored value and in channel is not added a second time.
            if (std::find(existing.begin(), existing.end(), timer) != existing.end())
                continue; // the same timer is here already
            here.append();
            // Code is left to the append, and SvcIdx is replaced by the mapped open-list channel.
            copyStored(there, row, here, {"Code", "SvcIdx"});
            db_.alarm.svcIdx.setAsInteger(it->second);
            here.post();
            // Added to existing, so two equal timers in the other list give only one timer here.
            existing.push_back(std::move(timer));
            ++summary_.timersAdded;
        }
    }

    // New channels before `before` (or at the end), then chosen channels at their numbers.
    void order(RowId before)
    {
        MemTable& services = db_.ServiceTable;
        // With nothing added and no numbers chosen, the table order is not touched.
        if (newRows_.empty() && wantedNumber_.empty())
            return;
        std::vector<RowId> rows = services.allRows();
        const std::unordered_set<RowId> added(newRows_.begin(), newRows_.end());
        // New rows are lifted out and inserted as one block in front of `before`. When `before` is
        // not among the rows, placed comes out shorter than rows, so the size test keeps the
        // current order.
        if (before != NoRow && !added.empty()) {
            std::vector<RowId> placed;
            placed.reserve(rows.size());
            for (const RowId row : rows) {
                if (row == before)
                    placed.insert(placed.end(), newRows_.begin(), newRows_.end());
                if (!added.count(row))
                    placed.push_back(row);
            }
            if (placed.size() == rows.size())
                rows = std::move(placed);
        }
        if (!wantedNumber_.empty())
            rows = withNumbers(rows);
        // A refused order throws, so Apply does not reach the limit check.
        if (!services.setRowOrder(rows))
            throw TableError("The channels could not be put in their new order");
    }

    bool favouritesChanged() const { return favouritesChanged_; }
    const std::vector<int>& newSatelliteCodes() const { return newSatelliteCodes_; }
    const std::vector<int>& newTransponderCodes() const { return newTransponderCodes_; }

private:
    // The open list's satellite for one of the other list's, made when missing.
    std::pair<int, std::optional<LeftReason>> satellite(int otherCode)
    {
        // A satellite that is already paired, or was brought over earlier in this run, is reused.
        if (const auto it = satellites_.find(otherCode); it != satellites_.end())
            return {it->second, std::nullopt};
        const auto row = otherSatellites_.find(otherCode);
        if (row == otherSatellites_.end())
            return {-1, LeftReason::NoSatellite};
        QByteArray name;
        int lnbOther = NoLnb;
        {
            MemTable::RowScope scope(other_.SatelliteTable, row->second);
            name = other_.satellite.name.asString();
            lnbOther = other_.satellite.lnbIndex.asInteger();
        }
        // The name is checked before an LNB is chosen or a satellite is appended, so a refused
        // name changes nothing.
        if (const auto problem = checkCopiedText(db_.satellite.name, name, input_.showableBytes))
            return {-1, reasonOf(*problem)};
        const auto lnb = lnbFor(lnbOther);
        if (!lnb)
            return {-1, LeftReason::NoFreeLnb};
        MemTable& t = db_.SatelliteTable;
        t.append();
        // Code and N come from the append, and Lnb_Index is replaced by the open list's LNB.
        copyStored(other_.SatelliteTable, row->second, t, {"Code", "N", "Lnb_Index"});
        db_.satellite.lnbIndex.setAsInteger(*lnb);
        t.post();
        const int code = db_.satellite.code.asInteger();
        // Recorded so that later transponders of the same satellite find it.
        satellites_.emplace(otherCode, code);
        newSatelliteCodes_.push_back(code);
        ++summary_.satellitesAdded;
        return {code, std::nullopt};
    }

    // An LNB record here with the settings of the other list's LNB: one that has
    // them already, else one no satellite uses, given them.
    std::optional<int> lnbFor(int otherLnb)
    {
        const auto source = otherLnbs_.find(otherLnb);
        // No LNB, or an LNB code unknown in the other list, gives NoLnb as a found value, so the
        // satellite is still added.
        if (otherLnb == NoLnb || source == otherLnbs_.end())
            return NoLnb;
        // Code and N identify a record rather than its settings, so they are left out of the
        // comparison and the copy.
        const std::initializer_list<const char*> identity = {"Code", "N"};
        const QVariantList wanted = storedOf(other_.LnbTable, source->second, identity);
        std::unordered_set<int> taken;
        // Codes of the LNB records the open list's satellites refer to; these records are not
        // overwritten.
        for (const RowId row : db_.SatelliteTable.allRows()) {
            MemTable::RowScope scope(db_.SatelliteTable, row);
            taken.insert(db_.satellite.lnbIndex.asInteger());
        }
        RowId free = NoRow;
        MemTable& lnbs = db_.LnbTable;
        for (const RowId row : lnbs.allRows()) {
            int code = 0;
            {
                MemTable::RowScope scope(lnbs, row);
                code = db_.lnb.code.asInteger();
            }
            // A record whose settings already equal the wanted ones is reused, even when
            // satellites use it.
            if (storedOf(lnbs, row, identity) == wanted)
                return code;
            // The fallback is the first record with a code below LnbRecordsInFile that no
            // satellite uses.
            if (free == NoRow && code < LnbRecordsInFile && !taken.count(code))
                free = row;
        }
        if (free == NoRow)
            return std::nullopt;
        // Restores the LNB cursor after the record is overwritten; the Code is read before the
        // scope ends, while the edited record is still current.
        const CursorKept kept(lnbs);
        lnbs.gotoBookmark(free);
        lnbs.edit();
        copyStored(other_.LnbTable, source->second, lnbs, identity);
        lnbs.post();
        ++summary_.lnbsSet;
        return db_.lnb.code.asInteger();
    }

    std::pair<int, std::optional<LeftReason>> transponder(int otherCode)
    {
        if (const auto it = transponders_.find(otherCode); it != transponders_.end())
            return {it->second, std::nullopt};
        const auto row = otherTransponders_.find(otherCode);
        if (row == otherTransponders_.end())
            return {-1, LeftReason::NoTransponder};
        int satOther = 0;
        QByteArray netName;
        {
            MemTable::RowScope scope(other_.TrTable, row->second);
            satOther = other_.transponder.satIdx.asInteger();
            netName = other_.transponder.netName.asString();
        }
        if (const auto problem = checkCopiedText(db_.transponder.netName, netName, input_.showableBytes))
            return {-1, reasonOf(*problem)};
        // A missing satellite is created first, and its failure reason becomes the transponder's
        // reason.
        const auto [sat, left] = satellite(satOther);
        if (left)
            return {-1, left};
        MemTable& t = db_.TrTable;
        t.append();
        copyStored(other_.TrTable, row->second, t, {"Code", "N", "SatIdx"});
        db_.transponder.satIdx.setAsInteger(sat);
        t.post();
        const int code = db_.transponder.code.asInteger();
        // Keeps the index of open transponders up to date when it has been built, so newChannel
        // finds the satellite of a transponder made in this run.
        if (openTransponders_)
            openTransponders_->emplace(code, t.currentRow());
        transponders_.emplace(otherCode, code);
        newTransponderCodes_.push_back(code);
        ++summary_.transpondersAdded;
        return {code, std::nullopt};
    }

    std::optional<LeftReason> newChannel(int otherCode, const BringOverOptions& options)
    {
        const auto row = otherServices_.find(otherCode);
        // An unknown code, or a channel that is already mapped, gives no reason and adds nothing.
        if (row == otherServices_.end() || channels_.count(otherCode))
            return std::nullopt;
        int tpOther = 0;
        QByteArray name, caSystem;
        quint32 mask = 0;
        {
            MemTable::RowScope scope(other_.ServiceTable, row->second);
            tpOther = other_.service.tpIdx.asInteger();
            name = other_.service.name.asString();
            caSystem = other_.service.caSystem.asString();
            mask = quint32(other_.service.favIdx.asInteger());
        }
        // The name and the CA system are checked before anything is created, so a refusal leaves
        // no transponder or satellite behind.
        for (const auto& [field, text] : {std::pair{&db_.service.name, name}, {&db_.service.caSystem, caSystem}})
            if (const auto problem = checkCopiedText(*field, text, input_.showableBytes))
                return reasonOf(*problem);
        const auto [tp, left] = transponder(tpOther);
        if (left)
            return left;
        int sat = 0;
        // SatIdx is taken from the open list's transponder, not from the other list's channel.
        if (const RowId tpRow = rowsOfOpenTransponder(tp); tpRow != NoRow) {
            MemTable::RowScope scope(db_.TrTable, tpRow);
            sat = db_.transponder.satIdx.asInteger();
        }
        MemTable& t = db_.ServiceTable;
        t.append();
        // The keys and links are set below, and the favourite mask is handled separately.
        copyStored(other_.ServiceTable, row->second, t, {"Code", "N", "TpIdx", "SatIdx", "FavIdx"});
        db_.service.tpIdx.setAsInteger(tp);
        db_.service.satIdx.setAsInteger(sat);
        // Group bits are cleared and the higher bits kept; for example 0x00010003 becomes
        // 0x00010000. memberships sets the group bits again by group name when favourites are
        // chosen.
        db_.service.favIdx.setAsInteger(int(mask & ~GroupBits));
        t.post();
        const int code = db_.service.code.asInteger();
        channels_.emplace(otherCode, code);
        // Remembered for order(), which moves the new rows in front of the chosen channel.
        newRows_.push_back(t.currentRow());
        ++summary_.channelsAdded;
        if (options.favourites && (mask & GroupBits))
            return memberships(code, t.currentRow(), mask);
        return std::nullopt;
    }

    RowId rowsOfOpenTransponder(int code)
    {
        // Built on first use from the open transponder table; transponder() adds each new row to
        // it.
        if (!openTransponders_)
            openTransponders_ = rowsByCode(db_.TrTable);
        const auto it = openTransponders_->find(code);
        return it != openTransponders_->end() ? it->second : NoRow;
    }

    std::optional<LeftReason> properties(const ComparisonRow& row, const BringOverOptions& options)
    {
        MemTable& t = db_.ServiceTable;
        QByteArray name;
        bool skip = false, lock = false;
        quint32 mask = 0;
        {
            MemTable::RowScope scope(other_.ServiceTable, row.otherRow);
            name = other_.service.name.asString();
            skip = other_.service.isSkip.asBoolean();
            lock = other_.service.isLock.asBoolean();
            mask = quint32(other_.service.favIdx.asInteger());
        }
        std::optional<LeftReason> left;
        // When the open row can no longer be found, nothing is changed and no reason is given.
        if (!t.gotoBookmark(row.openRow))
            return left;
        ServiceFields& f = db_.service;
        if (options.names && (row.differences & DiffName)) {
            if (const auto problem = checkCopiedText(f.name, name, input_.showableBytes)) {
                left = reasonOf(*problem);
            } else {
                t.edit();
                f.name.setAsString(name);
                t.post();
                ++summary_.namesTaken;
            }
        }
        // Flags are compared value by value rather than through the differences bits, so they are
        // written only when they differ.
        if (options.flags && (f.isSkip.asBoolean() != skip || f.isLock.asBoolean() != lock)) {
            t.edit();
            f.isSkip.setAsBoolean(skip);
            f.isLock.setAsBoolean(lock);
            t.post();
            ++summary_.flagsTaken;
        }
        // Numbers are only queued here; order() applies them after all rows are taken.
        if (options.order && (row.differences & DiffNumber)) {
            wantedNumber_.emplace(row.openRow, row.otherNumber);
            ++summary_.numbersTaken;
        }
        if (options.favourites && (row.differences & DiffFavourites)) {
            ++summary_.favouritesTaken;
            // A group problem replaces an earlier name problem as the row's reason.
            if (const auto groupLeft = memberships(row.openCode, row.openRow, mask))
                left = groupLeft;
        }
        return left;
    }

    // The channel's favourite groups made those of the other list's mask, by group name.
    std::optional<LeftReason> memberships(int code, RowId serviceRow, quint32 otherMask)
    {
        std::optional<LeftReason> left;
        std::map<int, quint32> wanted; // group Code -> its bit
        // Each set bit of the other list's mask maps to an open-list group; a later problem
        // replaces an earlier one, and keying by group Code drops repeated groups.
        for (int bit = 0; bit < FavouriteGroupCount; ++bit) {
            if (!(otherMask >> bit & 1u))
                continue;
            const auto [group, problem] = groupFor(bit);
            if (problem)
                left = problem;
            else if (group)
                wanted.emplace(group->code, 1u << (group->n - 1));
        }
        MemTable& services = db_.ServiceTable;
        MemTable& favourites = db_.FavTable;
        // Favourite rows indexed by channel code, built once on the first call.
        if (!membershipRows_) {
            membershipRows_.emplace();
            for (const RowId row : favourites.allRows()) {
                MemTable::RowScope scope(favourites, row);
                (*membershipRows_)[db_.fav.serviceCode.asInteger()].push_back(row);
            }
        }
        // The channel's old memberships are removed from the index and deleted before the wanted
        // ones are added.
        std::vector<RowId> had;
        if (const auto it = membershipRows_->find(code); it != membershipRows_->end())
            had = std::move(it->second);
        membershipRows_->erase(code);
        for (const RowId row : had)
            if (favourites.gotoBookmark(row))
                favourites.deleteRecord();
        quint32 bits = 0;
        for (const auto& [group, bit] : wanted) {
            // The channel and the group are made current before each append because the insert
            // rule reads them; the values are then set explicitly as well.
            services.gotoBookmark(serviceRow);
            db_.GroupFavTable.locateCode(group);
            favourites.append(); // the insert rule takes the current group and channel
            db_.fav.groupFavCode.setAsInteger(group);
            db_.fav.serviceCode.setAsInteger(code);
            favourites.post();
            bits |= bit;
        }
        services.gotoBookmark(serviceRow);
        services.edit();
        // Keeps the bits above the group bits and replaces the group bits; for example a stored
        // 0x00020005 with bits 0x0008 becomes 0x00020008.
        db_.service.favIdx.setAsInteger(int((quint32(db_.service.favIdx.asInteger()) & ~GroupBits) | bits));
        services.post();
        favouritesChanged_ = true;
        return left;
    }

    // The open list's group for a bit of the other list's mask: the one with the
    // same name; else a group nobody uses (no name, no channel) takes the name,
    // the one at the same N first; else a new group at a free N.
    std::pair<std::optional<Group>, std::optional<LeftReason>> groupFor(int bit)
    {
        if (!groupsRead_)
            readGroups();
        // A bit already resolved reuses the same group.
        if (groupByOtherBit_[size_t(bit)])
            return {groupByOtherBit_[size_t(bit)], std::nullopt};
        const auto name = otherGroupNames_[size_t(bit)];
        if (!name)
            return {std::nullopt, std::nullopt}; // a bit with no group names nothing to copy
        // A group with the same name key, as ChannelMatcher::NameKey gives it, is reused.
        if (const auto it = groupByName_.find(ChannelMatcher::NameKey(*name)); it != groupByName_.end())
            return {groupByOtherBit_[size_t(bit)] = it->second, std::nullopt};
        if (const auto problem = checkCopiedText(db_.groupFav.name, *name, input_.showableBytes))
            return {std::nullopt, reasonOf(*problem)};
        MemTable& groups = db_.GroupFavTable;
        const CursorKept kept(groups);
        // An unused group at N = bit + 1 is preferred; otherwise the first unused group is taken.
        const auto unused = std::find_if(unusedGroups_.begin(), unusedGroups_.end(),
                                         [&](const Group& g) { return g.n == bit + 1; });
        const auto pick = unused != unusedGroups_.end() ? unused : unusedGroups_.begin();
        Group g;
        if (pick != unusedGroups_.end()) {
            g = *pick;
            unusedGroups_.erase(pick);
            groups.locateCode(g.code);
            groups.edit();
        } else {
            // With no unused group, a new group takes the lowest free N; when all N are taken the
            // reason is NoFreeGroup.
            const auto free = std::find(nTaken_.begin(), nTaken_.end(), false);
            if (free == nTaken_.end())
                return {std::nullopt, LeftReason::NoFreeGroup};
            g.n = int(free - nTaken_.begin()) + 1;
            groups.append();
            db_.groupFav.n.setAsInteger(g.n);
            nTaken_[size_t(g.n - 1)] = true;
        }
        db_.groupFav.name.setAsString(*name);
        groups.post();
        // The Code is read after the post, so a new group has its assigned Code.
        g.code = db_.groupFav.code.asInteger();
        groupByName_.emplace(ChannelMatcher::NameKey(*name), g);
        ++summary_.groupsAdded;
        return {groupByOtherBit_[size_t(bit)] = g, std::nullopt};
    }

    void readGroups()
    {
        // Set first, so the groups are read only once per bring-over.
        groupsRead_ = true;
        std::unordered_set<int> withMembers;
        for (const RowId row : db_.FavTable.allRows()) {
            MemTable::RowScope scope(db_.FavTable, row);
            withMembers.insert(db_.fav.groupFavCode.asInteger());
        }
        // The OR of every service's mask, used to tell whether a group's bit is in use.
        quint32 usedBits = 0;
        for (const RowId row : db_.ServiceTable.allRows()) {
            MemTable::RowScope scope(db_.ServiceTable, row);
            usedBits |= quint32(db_.service.favIdx.asInteger());
        }
        for (const RowId row : db_.GroupFavTable.allRows()) {
            MemTable::RowScope scope(db_.GroupFavTable, row);
            const Group g{db_.groupFav.code.asInteger(), db_.groupFav.n.asInteger()};
            // Groups with N outside 1..FavouriteGroupCount are ignored entirely.
            if (g.n < 1 || g.n > FavouriteGroupCount)
                continue;
            nTaken_[size_t(g.n - 1)] = true;
            const QByteArray name = db_.groupFav.name.asString();
            // A group is free only when its name is blank, no favourite row names it, and no
            // service has its bit; for an earlier group with the same name key, try_emplace keeps
            // the first one.
            if (name.trimmed().isEmpty() && !withMembers.count(g.code) && !(usedBits >> (g.n - 1) & 1u))
                unusedGroups_.push_back(g);
            else
                groupByName_.try_emplace(ChannelMatcher::NameKey(name), g);
        }
        for (const RowId row : other_.GroupFavTable.allRows()) {
            MemTable::RowScope scope(other_.GroupFavTable, row);
            const int n = other_.groupFav.n.asInteger();
            // The first group found at each N in the other list names that bit.
            if (n >= 1 && n <= FavouriteGroupCount && !otherGroupNames_[size_t(n - 1)])
                otherGroupNames_[size_t(n - 1)] = other_.groupFav.name.asString();
        }
    }

    // The table order with the chosen channels at their numbers among their kind;
    // the others keep their relative order in the places left.
    std::vector<RowId> withNumbers(const std::vector<RowId>& rows)
    {
        MemTable& services = db_.ServiceTable;
        // kindOf records the kind at each table position, so the merge at the end refills every
        // position with the next channel of the same kind; for example, kinds TV, radio, TV keep
        // the radio channel second.
        std::vector<CompareKind> kindOf;
        kindOf.reserve(rows.size());
        std::array<std::vector<RowId>, 2> byKind;
        for (const RowId row : rows) {
            MemTable::RowScope scope(services, row);
            // Every kind that is not TV goes into the second list, together with radio.
            const CompareKind kind = ListComparer::ChannelKind(db_.service.typCh.asInteger());
            kindOf.push_back(kind);
            byKind[kind == CompareKind::Tv ? 0 : 1].push_back(row);
        }
        for (std::vector<RowId>& list : byKind) {
            std::vector<std::pair<int, RowId>> fixed;
            std::vector<RowId> rest;
            for (const RowId row : list) {
                if (const auto it = wantedNumber_.find(row); it != wantedNumber_.end())
                    fixed.emplace_back(std::max(it->second, 1), row);
                else
                    rest.push_back(row);
            }
            // The stable sort keeps channels that share a number in table order.
            std::stable_sort(fixed.begin(), fixed.end(),
                             [](const auto& a, const auto& b) { return a.first < b.first; });
            std::vector<RowId> placed(list.size(), NoRow);
            size_t slot = 0;
            for (size_t i = 0; i < fixed.size(); ++i) {
                // Taken numbers push a channel on; near the end it moves back so the rest still
                // fit. Numbers beyond the list are sorted as they are, so they keep their order.
                slot = std::min(std::max(slot, size_t(fixed[i].first - 1)), list.size() - (fixed.size() - i));
                placed[slot++] = fixed[i].second;
            }
            auto next = rest.begin();
            for (RowId& row : placed)
                if (row == NoRow)
                    row = *next++;
            list = std::move(placed);
        }
        std::vector<RowId> out;
        out.reserve(rows.size());
        std::array<size_t, 2> taken{};
        // Positions keep their kind, so channels of one kind never change places with channels of
        // the other.
        for (const CompareKind kind : kindOf) {
            const size_t k = kind == CompareKind::Tv ? 0 : 1;
            out.push_back(byKind[k][taken[k]++]);
        }
        return out;
    }

    TDM_7xx& db_;
    TDM_7xx& other_;
    const BringOverInput& input_;
    BringOverSummary& summary_;
    CodeMap satellites_, transponders_, channels_;
    std::unordered_map<int, RowId> otherSatellites_, otherTransponders_, otherServices_, otherLnbs_;
    std::optional<std::unordered_map<int, RowId>> openTransponders_;
    std::optional<std::unordered_map<int, std::vector<RowId>>> membershipRows_;
    std::vector<RowId> newRows_;
    std::unordered_map<RowId, int> wantedNumber_;
    bool favouritesChanged_ = false;
    bool groupsRead_ = false;
    std::array<bool, FavouriteGroupCount> nTaken_{};
    std::vector<Group> unusedGroups_; // no name, no channel: free to take a name
    std::array<std::optional<QByteArray>, FavouriteGroupCount> otherGroupNames_;
    std::array<std::optional<Group>, FavouriteGroupCount> groupByOtherBit_;
    std::unordered_map<QString, Group> groupByName_;
    std::vector<int> newSatelliteCodes_, newTransponderCodes_;
};

int countWhere(MemTable& table, const Field& field, int value)
{
    int n = 0;
    for (const RowId row : table.allRows()) {
        MemTable::RowScope scope(table, row);
        n += field.asInteger() == value;
    }
    return n;
}

// The first limit of the file the changed list breaks; only what this bring-over added counts.
Refusal brokenLimit(TDM_7xx& db, const BringOverInput& input, const BringOverSummary& s,
                    const std::vector<int>& newSatellites, const std::vector<int>& newTransponders)
{
    // Key and count limits are checked only when input provides limits; the timer and size checks
    // below run without them.
    if (const auto& limits = input.limits) {
        const auto beyond = [](const std::vector<int>& codes, int keys) {
            // New codes must lie in 0..keys-1; for example, with 64 keys a new code of 64 is
            // refused.
            return std::any_of(codes.begin(), codes.end(), [&](int c) { return c < 0 || c >= keys; });
        };
        if (beyond(newSatellites, limits->satelliteKeys))
            return Refusal::SatelliteKeys;
        if (beyond(newTransponders, limits->transponderKeys))
            return Refusal::TransponderKeys;
        // A count limit is checked only when this run added something of that kind, so a list that
        // was already over a limit is not refused for it.
        if (s.satellitesAdded && db.SatelliteTable.totalCount() > limits->satellitesRead)
            return Refusal::Satellites;
        if (s.transpondersAdded && db.TrTable.totalCount() > limits->transpondersRead)
            return Refusal::Transponders;
        if (s.channelsAdded
            && (countWhere(db.ServiceTable, db.service.typCh, TvChannel) > limits->servicesPerType
                || countWhere(db.ServiceTable, db.service.typCh, RadioChannel) > limits->servicesPerType))
            return Refusal::ChannelsPerKind;
    }
    // A timersRead of 0 turns the timer check off.
    if (input.timersRead && s.timersAdded && db.AlarmTable.totalCount() > input.timersRead)
        return Refusal::Timers;
    // The size check runs only when a saveFit callback is given and something changed; the list is
    // refused when its image is larger than the file.
    if (input.saveFit && s.changedAnything()) {
        const SaveFit fit = input.saveFit(db);
        if (fit.imageBytes > fit.fileBytes)
            return Refusal::ListTooLarge;
    }
    return Refusal::None;
}

} // namespace

bool BringOverSummary::changedAnything() const
{
    return channelsAdded || satellitesAdded || transpondersAdded || lnbsSet || groupsAdded || namesTaken
           || favouritesTaken || flagsTaken || numbersTaken || timersAdded;
}

// The indices 0 .. rows.size()-1, so every comparison row is chosen.
std::vector<int> BringOver::AllRows(const ListComparison& comparison)
{
    std::vector<int> all(comparison.rows.size());
    for (size_t i = 0; i < all.size(); ++i)
        all[i] = int(i);
    return all;
}

BringOverSummary BringOver::Apply(const ListComparison& comparison, const std::vector<int>& chosen,
                                  const BringOverOptions& options)
{
    // A pending service edit is posted first, so it becomes part of the snapshot a refusal
    // restores.
    db_.ServiceTable.post();
    const auto before = ListSnapshot::capture(db_);
    BringOverSummary summary;
    std::vector<int> newSatellites, newTransponders;
    {
        const ControlsDetached detached(db_);
        const CursorKept satelliteKept(db_.SatelliteTable), transponderKept(db_.TrTable), serviceKept(db_.ServiceTable),
            groupKept(db_.GroupFavTable), favouriteKept(db_.FavTable), timerKept(db_.AlarmTable);
        MemTable& services = db_.ServiceTable;
        const bool reorders = options.order || options.placeBefore != NoRow;
        // Reordering works on the table's own order, so any sort is dropped and reported in the
        // summary.
        if (reorders && services.isSorted()) {
            services.sortOn(QString(), false);
            summary.sortDropped = true;
        }
        Work work(db_, other_, input_, comparison, summary);
        // Indices outside the comparison rows are ignored.
        for (const int index : chosen)
            if (index >= 0 && size_t(index) < comparison.rows.size())
                work.takeRow(comparison.rows[size_t(index)], options);
        // Timers run after the rows so they can map to channels added in this run.
        if (options.timers)
            work.timers();
        work.order(options.placeBefore);
        // Favourite numbers are rebuilt when memberships changed or the channel order may have
        // changed.
        if (work.favouritesChanged() || reorders)
            FavouriteNumbering::Renumber(db_);
        // The codes are copied out before Work goes out of scope.
        newSatellites = work.newSatelliteCodes();
        newTransponders = work.newTransponderCodes();
    }
    // The check runs after the scope has closed, so the grids are attached and the cursors
    // restored first; a refusal restores the whole snapshot and returns no counts.
    if (const Refusal refusal = brokenLimit(db_, input_, summary, newSatellites, newTransponders);
        refusal != Refusal::None) {
        before->restoreInto(db_);
        BringOverSummary refused;
        refused.refused = refusal;
        return refused;
    }
    return summary;
}

// Text for each reason a row was left out; an unlisted value gives an empty string.
QString BringOver::ReasonText(LeftReason reason)
{
    switch (reason) {
    case LeftReason::NoTransponder: return QStringLiteral("its transponder is missing in the other list");
    case LeftReason::NoSatellite: return QStringLiteral("its satellite is missing in the other list");
    case LeftReason::NameTooLong: return QStringLiteral("a name is longer than the file holds");
    case LeftReason::UnshowableName: return QStringLiteral("a name holds characters the receiver cannot show");
    case LeftReason::NoFreeLnb: return QStringLiteral("no LNB record is free for its satellite's LNB settings");
    case LeftReason::NoFreeGroup: return QStringLiteral("all 16 favourite groups are taken");
    case LeftReason::TimerWithoutChannel: return QStringLiteral("the timer's channel is not in the list");
    }
    return {};
}

// Text for each refusal; None and unlisted values give an empty string.
QString BringOver::RefusalText(Refusal refusal)
{
    switch (refusal) {
    case Refusal::None: return {};
    case Refusal::SatelliteKeys: return QStringLiteral("a new satellite would get a key the file cannot hold");
    case Refusal::TransponderKeys: return QStringLiteral("a new transponder would get a key the file cannot hold");
    case Refusal::Satellites: return QStringLiteral("the list would hold more satellites than the receiver loads");
    case Refusal::Transponders: return QStringLiteral("the list would hold more transponders than the receiver loads");
    case Refusal::ChannelsPerKind:
        return QStringLiteral("the list would hold more channels of one kind than the file can count");
    case Refusal::Timers: return QStringLiteral("the list would hold more timers than the receiver loads");
    case Refusal::ListTooLarge: return QStringLiteral("the list would no longer fit the file");
    }
    return {};
}

} // namespace dm::ops

/*
 * Compares two channel lists and produces a row for each satellite, transponder and channel that
 * exists in only one list or differs from its counterpart. ComparedList first snapshots a database
 * into plain vectors: satellites with their position and LNB settings, transponders keyed by
 * frequency, polarisation and satellite position, and channels with their PIDs, flags, case-folded
 * group names and transponder key. Compare pairs satellites and transponders by key with
 * pairByKey, and pairs channels through ChannelMatcher one kind at a time. RowsBuilder then adds
 * the rows and counts them by kind and category, and records every pair's codes.
 */
#include "datamodule/operations/ListComparison.h"

#include "datamodule/operations/ChannelMatcher.h"
#include "tableengine/Cp1251.h"
#include "tableengine/StoredCells.h"

#include <QStringList>

#include <algorithm>
#include <cmath>
#include <deque>
#include <limits>
#include <unordered_map>

namespace dm::ops {

namespace {

// The largest int, used as the position of a transponder whose satellite is missing; row names
// show it as "?".
constexpr int NoPosition = 0x7FFFFFFF; // a transponder whose satellite is missing
// Only the low 16 bits of FavIdx are read as group bits.
constexpr quint32 GroupBits = 0xFFFF;

// The stored values of one row, but for the named fields.
QVariantList storedValues(MemTable& table, RowId row, std::initializer_list<const char*> skipped)
{
    MemTable::RowScope scope(table, row);
    QVariantList values;
    const auto& defs = table.fieldDefs();
    for (int i = 0; i < int(defs.size()); ++i) {
        // Fields that are not stored, and the named ones, are left out. Two LNBs then compare by
        // their settings alone, not by their Code, N or Used.
        if (!defs[size_t(i)].isStored()
            || std::any_of(skipped.begin(), skipped.end(), [&](const char* s) { return defs[size_t(i)].name == s; }))
            continue;
        values.push_back(table.field(i).value());
    }
    return values;
}

// A stored number, or a value no number has for a field that holds none.
qint64 numberAt(const StoredCells& cells, RowId row, int slot)
{
    // An unset cell reads as the minimum qint64. An unset value therefore never equals a set one,
    // while two unset values are equal.
    return cells.isSetAt(row, slot) ? qint64(cells.intAt(row, slot)) : std::numeric_limits<qint64>::min();
}

// Pairs items of two lists with equal keys, the first free one in list order.
template <class Item, class KeyOf>
std::vector<int> pairByKey(const std::vector<Item>& open, const std::vector<Item>& other, KeyOf&& keyOf)
{
    using Key = decltype(keyOf(open.front()));
    // Maps each key to a queue of the `other` indices that hold it, in list order.
    // keyOf(open.front()) appears only inside decltype and is never evaluated, so an empty open
    // list is allowed.
    std::unordered_map<Key, std::deque<int>> waiting;
    for (int i = 0; i < int(other.size()); ++i)
        waiting[keyOf(other[size_t(i)])].push_back(i);
    std::vector<int> counterpart(open.size(), -1);
    for (size_t i = 0; i < open.size(); ++i) {
        const auto it = waiting.find(keyOf(open[i]));
        if (it == waiting.end() || it->second.empty())
            continue;
        // The first waiting index is taken and removed, so duplicates pair in order. Two open
        // satellites at position 192 and two in the other list pair first with first and second
        // with second; a third open one stays unpaired.
        counterpart[i] = it->second.front();
        it->second.pop_front();
    }
    return counterpart;
}

struct Satellite {
    RowId row = NoRow;
    int code = 0;
    int position = 0;
    QByteArray name;
    QVariantList lnb; // settings of its LNB; empty without one
};

std::vector<Satellite> satellitesOf(TDM_7xx& db)
{
    // Maps LNB Code to row; when Codes repeat, the first row wins.
    std::unordered_map<int, RowId> lnbByCode;
    for (const RowId row : db.LnbTable.allRows()) {
        MemTable::RowScope scope(db.LnbTable, row);
        lnbByCode.try_emplace(db.lnb.code.asInteger(), row);
    }
    std::vector<Satellite> out;
    MemTable& t = db.SatelliteTable;
    for (const RowId row : t.allRows()) {
        Satellite s;
        int lnb = NoLnb;
        {
            // This scope closes before storedValues opens its own scope on the LNB table.
            MemTable::RowScope scope(t, row);
            s = {row,
                 db.satellite.code.asInteger(),
                 ListComparer::PositionKey(db.satellite.usals.asFloat()),
                 db.satellite.name.asString(),
                 {}};
            lnb = db.satellite.lnbIndex.asInteger();
        }
        // A satellite with no LNB, or whose LNB is missing, keeps an empty list, and two empty
        // lists compare equal.
        if (const auto it = lnbByCode.find(lnb); it != lnbByCode.end())
            s.lnb = storedValues(db.LnbTable, it->second, {"Code", "N", "Used"});
        out.push_back(std::move(s));
    }
    return out;
}

struct Transponder {
    RowId row = NoRow;
    int code = 0;
    quint64 key = 0; // frequency, polarisation, satellite position
    QByteArray netName;
    std::array<qint64, 3> tuning{}; // symbol rate, OrgNetId, TsId
};

std::vector<Transponder> transpondersOf(TDM_7xx& db, const std::vector<Satellite>& satellites)
{
    std::unordered_map<int, int> positionByCode;
    for (const Satellite& s : satellites)
        positionByCode.try_emplace(s.code, s.position);
    std::vector<Transponder> out;
    MemTable& t = db.TrTable;
    const TransponderFields& f = db.transponder;
    // Read in place: the stored rows, with no cursor moved and no value made for each field.
    const StoredCells cells(t);
    const int code = cells.slot(f.code), satIdx = cells.slot(f.satIdx), freq = cells.slot(f.freq),
              polar = cells.slot(f.polar), netName = cells.slot(f.netName), sr = cells.slot(f.sr),
              orgNetId = cells.slot(f.orgNetId), tsId = cells.slot(f.tsId);
    out.reserve(size_t(t.totalCount()));
    for (const RowId row : t.allRows()) {
        const auto it = positionByCode.find(cells.intAt(row, satIdx));
        // Transponders whose satellite is missing all share NoPosition, so they can only pair with
        // others whose satellite is also missing.
        const int position = it != positionByCode.end() ? it->second : NoPosition;
        // Frequency sits from bit 33 up, the lowest polarisation bit at bit 32, and the position
        // in the low 32 bits. Frequency 11766, polarisation 1 and position 192 give (11766 << 33)
        // | (1 << 32) | 192.
        const quint64 key = quint64(quint32(cells.intAt(row, freq))) << 33 | quint64(cells.intAt(row, polar) & 1) << 32
                            | quint32(position);
        out.push_back({row,
                       cells.intAt(row, code),
                       key,
                       cells.textAt(row, netName),
                       {numberAt(cells, row, sr), numberAt(cells, row, orgNetId), numberAt(cells, row, tsId)}});
    }
    return out;
}

struct Channel {
    CompareKind kind = CompareKind::Tv;
    int number = 0;
    QByteArray name;
    std::array<int, 5> pids{}; // SvcId, PMT, PCR, video, audio
    int flags = 0;             // Skip, Lock, Cas
    QStringList groups;        // names of its favourite groups, sorted
    quint32 groupMask = 0;     // the groups' bits, for naming them as the list spells them
    quint64 transponder = 0;
};

using GroupTitles = std::array<QString, FavouriteGroupCount>;

// Each group's name by the mask bit it owns, as the list spells it; the first row with an N wins.
GroupTitles groupTitles(TDM_7xx& db)
{
    GroupTitles names;
    std::array<bool, FavouriteGroupCount> seen{};
    for (const RowId row : db.GroupFavTable.allRows()) {
        MemTable::RowScope scope(db.GroupFavTable, row);
        const int n = db.groupFav.n.asInteger();
        // Rows with an N outside 1..FavouriteGroupCount are ignored, and so is any row whose N was
        // already taken.
        if (n < 1 || n > FavouriteGroupCount || seen[size_t(n - 1)])
            continue;
        seen[size_t(n - 1)] = true;
        names[size_t(n - 1)] = Cp1251::toUnicode(db.groupFav.name.asString()).trimmed();
    }
    for (int bit = 0; bit < FavouriteGroupCount; ++bit)
        if (!seen[size_t(bit)])
            names[size_t(bit)] = QStringLiteral("#%1").arg(bit + 1); // a bit with no group
    return names;
}

std::vector<Channel> channelsOf(TDM_7xx& db, const std::vector<Transponder>& transponders, const GroupTitles& titles)
{
    std::unordered_map<int, quint64> tpKeyByCode;
    for (const Transponder& t : transponders)
        tpKeyByCode.try_emplace(t.code, t.key);
    // The titles are case-folded so that group names match regardless of case: "News" and "NEWS"
    // compare equal.
    GroupTitles names;
    for (size_t bit = 0; bit < names.size(); ++bit)
        names[bit] = titles[bit].toCaseFolded();
    // TV and radio channels are numbered separately, from 1, in table order. Every kind other than
    // TV uses the second counter.
    std::array<int, 2> numbers{};
    std::vector<Channel> out;
    MemTable& t = db.ServiceTable;
    const ServiceFields& f = db.service;
    // Read in place: the stored rows, with no cursor moved and no value made for each field.
    const StoredCells cells(t);
    const int typCh = cells.slot(f.typCh), name = cells.slot(f.name), tpIdx = cells.slot(f.tpIdx),
              favIdx = cells.slot(f.favIdx), isSkip = cells.slot(f.isSkip), isLock = cells.slot(f.isLock),
              isCas = cells.slot(f.isCas);
    const std::array<int, 5> pids = {cells.slot(f.svcId), cells.slot(f.pmtPid), cells.slot(f.pcrPid),
                                     cells.slot(f.videoPid), cells.slot(f.audioPid)};
    out.reserve(size_t(t.totalCount()));
    for (const RowId row : t.allRows()) {
        Channel c;
        c.kind = ListComparer::ChannelKind(cells.intAt(row, typCh));
        // A channel's number is its 1-based place among the channels of its own kind.
        c.number = ++numbers[c.kind == CompareKind::Tv ? 0 : 1];
        c.name = cells.textAt(row, name);
        for (size_t p = 0; p < pids.size(); ++p)
            c.pids[p] = cells.intAt(row, pids[p]);
        // Skip, Lock and Cas become bits 1, 2 and 4; only whether each cell is non-zero counts.
        c.flags = int(cells.intAt(row, isSkip) != 0) | int(cells.intAt(row, isLock) != 0) << 1
                  | int(cells.intAt(row, isCas) != 0) << 2;
        const quint32 mask = quint32(cells.intAt(row, favIdx)) & GroupBits;
        c.groupMask = mask;
        for (int bit = 0; bit < FavouriteGroupCount; ++bit)
            if (mask >> bit & 1u)
                c.groups.push_back(names[size_t(bit)]);
        // Sorting makes the group comparison ignore bit order and depend on the names alone.
        c.groups.sort();
        const auto it = tpKeyByCode.find(cells.intAt(row, tpIdx));
        // A missing transponder gets all bits set, a value no real transponder key can take.
        c.transponder = it != tpKeyByCode.end() ? it->second : ~quint64(0);
        out.push_back(std::move(c));
    }
    return out;
}

unsigned channelDifferences(const Channel& a, const Channel& b)
{
    // Each differing aspect sets its own bit, so a single pair can report several differences.
    unsigned d = 0;
    if (a.name != b.name)
        d |= DiffName;
    if (a.pids != b.pids)
        d |= DiffPids;
    if (a.flags != b.flags)
        d |= DiffFlags;
    if (a.groups != b.groups)
        d |= DiffFavourites;
    if (a.number != b.number)
        d |= DiffNumber;
    if (a.transponder != b.transponder)
        d |= DiffTransponder;
    return d;
}

class RowsBuilder {
public:
    explicit RowsBuilder(ListComparison& out) : out_(out) {}

    void add(ComparisonRow row)
    {
        // Rows are counted per kind and category as they are added.
        ++out_.counts[size_t(row.kind)][size_t(row.category)];
        out_.rows.push_back(std::move(row));
    }

    // The rows of one kind: open items (paired or not), then the other's unpaired.
    template <class Item, class Describe, class Differ>
    void addKind(const std::vector<Item>& open, const std::vector<Item>& other, const std::vector<int>& counterpart,
                 std::vector<std::pair<int, int>>& pairs, Describe&& describe, Differ&& differ)
    {
        // Marks the `other` items already paired, so that only the rest become only-other rows.
        std::vector<char> paired(other.size(), 0);
        for (size_t i = 0; i < open.size(); ++i) {
            const int j = counterpart[i];
            unsigned differences = 0;
            if (j >= 0) {
                paired[size_t(j)] = 1;
                // Every pair is recorded, even one with no differences, and before any row is
                // built.
                pairs.emplace_back(open[i].code, other[size_t(j)].code);
                differences = differ(open[i], other[size_t(j)]);
                if (!differences)
                    continue; // a pair with no difference makes no row
            }
            ComparisonRow row = describe(open[i], true);
            row.openRow = open[i].row;
            row.openCode = open[i].code;
            if (j < 0) {
                row.category = CompareCategory::OnlyOpen;
                add(std::move(row));
                continue;
            }
            const Item& there = other[size_t(j)];
            row.differences = differences;
            // The counterpart is described with the same callback; only its number, groups and,
            // when names differ, its name are copied.
            const ComparisonRow theirs = describe(there, false);
            row.category = CompareCategory::Differs;
            row.otherRow = there.row;
            row.otherCode = there.code;
            row.otherNumber = theirs.number;
            if (row.differences & DiffName)
                row.otherName = theirs.name;
            row.otherGroups = theirs.groups;
            add(std::move(row));
        }
        for (size_t j = 0; j < other.size(); ++j) {
            if (paired[j])
                continue;
            ComparisonRow row = describe(other[j], false);
            row.category = CompareCategory::OnlyOther;
            row.otherRow = other[j].row;
            row.otherCode = other[j].code;
            // A row that exists only in the other list keeps its number in otherNumber and shows 0
            // as its own number.
            row.otherNumber = row.number;
            row.number = 0;
            add(std::move(row));
        }
    }

private:
    ListComparison& out_;
};

struct IndexedChannel {
    RowId row;
    int code;
    const Channel* channel;
    const GroupTitles* titles;
};

QStringList groupsOf(const IndexedChannel& c)
{
    QStringList out;
    for (int bit = 0; bit < FavouriteGroupCount; ++bit)
        if (c.channel->groupMask >> bit & 1u) {
            const QString& title = (*c.titles)[size_t(bit)];
            // Uses the titles as spelled, not the case-folded ones, with "#N" for an empty title.
            out.push_back(title.isEmpty() ? QStringLiteral("#%1").arg(bit + 1) : title);
        }
    return out;
}

} // namespace

struct ComparedList::Rows {
    std::vector<Satellite> satellites;
    std::vector<Transponder> transponders;
    // Indexed in parallel with `channels`: both follow the channel table's order.
    std::vector<ChannelKey> channelKeys; // in table order, as channels
    std::vector<Channel> channels;
    GroupTitles groupTitles;
};

// The order matters: transponders need the satellites' positions, and channels need both the
// transponder keys and the group titles.
ComparedList::ComparedList(TDM_7xx& db) : rows_(std::make_unique<Rows>())
{
    rows_->satellites = satellitesOf(db);
    rows_->transponders = transpondersOf(db, rows_->satellites);
    rows_->channelKeys = ChannelMatcher::Channels(db);
    rows_->groupTitles = groupTitles(db);
    rows_->channels = channelsOf(db, rows_->transponders, rows_->groupTitles);
}

ComparedList::~ComparedList() = default;

int ListComparer::PositionKey(double usals)
{
    // Positions are kept in tenths, rounded half away from zero: 19.2 gives 192 and -5.05 gives
    // -51.
    return int(std::lround(usals * 10));
}

ListComparison ListComparer::Compare(TDM_7xx& open, TDM_7xx& other)
{
    // Both snapshots are built as temporaries that last only for this call.
    return Compare(ComparedList(open), ComparedList(other));
}

ListComparison ListComparer::Compare(const ComparedList& openList, const ComparedList& otherList)
{
    ListComparison out;
    RowsBuilder rows(out);
    const ComparedList::Rows &open = openList.rows(), &other = otherList.rows();

    const auto &satsHere = open.satellites, &satsThere = other.satellites;
    {
        // Satellites pair by rounded position only; a name or LNB change makes a Differs row, not
        // two unpaired ones.
        rows.addKind(
            satsHere, satsThere, pairByKey(satsHere, satsThere, [](const Satellite& s) { return s.position; }),
            out.pairs.satellites,
            [](const Satellite& s, bool) {
                ComparisonRow r;
                r.kind = CompareKind::Satellite;
                r.name = s.name;
                return r;
            },
            [](const Satellite& a, const Satellite& b) {
                return (a.name != b.name ? unsigned(DiffName) : 0u) | (a.lnb != b.lnb ? unsigned(DiffLnb) : 0u);
            });
    }

    const auto &tpsHere = open.transponders, &tpsThere = other.transponders;
    {
        rows.addKind(
            tpsHere, tpsThere, pairByKey(tpsHere, tpsThere, [](const Transponder& t) { return t.key; }),
            out.pairs.transponders,
            [](const Transponder& t, bool) {
                ComparisonRow r;
                r.kind = CompareKind::Transponder;
                const int position = int(quint32(t.key));
                // A transponder is named by frequency, polarisation letter and position in
                // degrees, for example "11766 H 19.2".
                r.name = QByteArray::number(t.key >> 33) + ' ' + ((t.key >> 32 & 1) ? 'H' : 'V') + ' '
                         + (position == NoPosition ? QByteArray("?") : QByteArray::number(position / 10.0, 'f', 1));
                return r;
            },
            [](const Transponder& a, const Transponder& b) {
                return (a.netName != b.netName ? unsigned(DiffName) : 0u)
                       | (a.tuning != b.tuning ? unsigned(DiffTuning) : 0u);
            });
    }

    const std::vector<ChannelKey>&keysHere = open.channelKeys, &keysThere = other.channelKeys;
    // Channels are paired by ChannelMatcher rather than by a key. referenceOf[i] is an index into
    // keysThere, or negative when there is no match.
    const ChannelMatch match = ChannelMatcher::Match(keysHere, keysThere);
    const auto &chHere = open.channels, &chThere = other.channels;
    for (const CompareKind kind : {CompareKind::Tv, CompareKind::Radio}) {
        // One kind at a time, so each kind's rows stay together.
        std::vector<IndexedChannel> here, there;
        // Maps an index into the whole other list to an index into `there`; channels of the other
        // kind map to -1.
        std::vector<int> indexThere(keysThere.size(), -1);
        for (size_t j = 0; j < keysThere.size(); ++j)
            if (chThere[j].kind == kind) {
                indexThere[j] = int(there.size());
                there.push_back({keysThere[j].row, keysThere[j].code, &chThere[j], &other.groupTitles});
            }
        std::vector<int> counterpart;
        for (size_t i = 0; i < keysHere.size(); ++i)
            if (chHere[i].kind == kind) {
                here.push_back({keysHere[i].row, keysHere[i].code, &chHere[i], &open.groupTitles});
                const int j = match.referenceOf[i];
                // A match with a channel of the other kind maps to -1 here, so the open channel
                // shows as only-open in this kind's rows.
                counterpart.push_back(j >= 0 ? indexThere[size_t(j)] : -1);
            }
        rows.addKind(
            here, there, counterpart, out.pairs.channels,
            [](const IndexedChannel& c, bool) {
                ComparisonRow r;
                r.kind = c.channel->kind;
                r.name = c.channel->name;
                r.number = c.channel->number;
                r.groups = groupsOf(c);
                return r;
            },
            [](const IndexedChannel& a, const IndexedChannel& b) {
                return channelDifferences(*a.channel, *b.channel);
            });
    }
    return out;
}

} // namespace dm::ops

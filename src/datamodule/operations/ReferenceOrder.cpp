/*
 * Reorders the open list's services to follow a reference list, optionally carrying the reference
 * channels' favourite memberships over. Apply posts any pending edit, reads both lists' channels
 * and pairs them through ChannelMatcher. It then clears any sort and sets ServiceTable's row
 * order: matched channels come first, at their reference places, and unmatched channels follow.
 * When asked, each matched channel's FavTable rows and favIdx group bits are rebuilt from its
 * reference channel. Reference groups map to groups here by name first, then by N. Favourite
 * numbering is redone last, whether or not favourites were copied.
 */
#include "datamodule/operations/ReferenceOrder.h"

#include "datamodule/operations/ChannelMatcher.h"
#include "datamodule/operations/ControlsDetached.h"
#include "datamodule/operations/CursorKept.h"
#include "datamodule/operations/FavouriteNumbering.h"

#include <array>
#include <map>
#include <optional>
#include <set>
#include <unordered_map>

namespace dm::ops {

namespace {

constexpr int GroupCount = FavouriteGroupCount;
// These are the bits of favIdx that mark group membership; the bits above them are carried over
// unchanged when the mask is rewritten.
constexpr quint32 GroupBits = 0xFFFF;

struct Group {
    int code = 0;
    int n = 0;
};

using GroupsByBit = std::array<std::optional<Group>, GroupCount>;

// Each group of a list by the mask bit it owns (bit N - 1); the first row wins.
template <class Visit>
void forEachGroup(const GroupFavFields& f, Visit&& visit)
{
    MemTable& groups = *f.code.table();
    const Field &code = f.code, &n = f.n, &name = f.name;
    for (const RowId row : groups.allRows()) {
        MemTable::RowScope scope(groups, row);
        visit(Group{code.asInteger(), n.asInteger()}, name.asString());
    }
}

// Only a group with N in 1..GroupCount owns a mask bit, and groups outside that range are ignored
// in both lists.
bool ownsBit(const Group& g)
{
    return g.n >= 1 && g.n <= GroupCount;
}

// For each reference group bit, the group here: same name, else same N.
GroupsByBit groupCounterparts(TDM_7xx& db, TDM_7xx& reference)
{
    std::unordered_map<QString, Group> byName;
    GroupsByBit byBit;
    forEachGroup(db.groupFav, [&](const Group& g, const QByteArray& name) {
        if (!ownsBit(g))
            return;
        byName.try_emplace(ChannelMatcher::NameKey(name), g);
        if (!byBit[size_t(g.n - 1)])
            byBit[size_t(g.n - 1)] = g;
    });
    GroupsByBit counterparts;
    // Each reference bit is settled by its first reference group. For example, reference group N=3
    // named "News" maps to the group named "News" here even if that group has N=5; without a name
    // match it maps to the group here with N=3, or to none.
    forEachGroup(reference.groupFav, [&](const Group& g, const QByteArray& name) {
        if (!ownsBit(g) || counterparts[size_t(g.n - 1)])
            return;
        const auto it = byName.find(ChannelMatcher::NameKey(name));
        counterparts[size_t(g.n - 1)] = it != byName.end() ? std::optional<Group>(it->second) : byBit[size_t(g.n - 1)];
    });
    return counterparts;
}

struct Membership {
    RowId row;
    int group;
};

// A channel's current memberships are kept with their row bookmarks, so that they can be deleted
// row by row before being rebuilt.
std::unordered_map<int, std::vector<Membership>> membershipsByService(const FavFields& f)
{
    MemTable& favourites = *f.code.table();
    std::unordered_map<int, std::vector<Membership>> byService;
    const Field &service = f.serviceCode, &group = f.groupFavCode;
    for (const RowId row : favourites.allRows()) {
        MemTable::RowScope scope(favourites, row);
        byService[service.asInteger()].push_back({row, group.asInteger()});
    }
    return byService;
}

// Replaces the memberships of matched channels by those of their reference channels.
void copyFavourites(TDM_7xx& db, const std::vector<ChannelKey>& open, const std::vector<ChannelKey>& reference,
                    const ChannelMatch& match, const GroupsByBit& counterparts, ReferenceOrderSummary& summary)
{
    MemTable& services = db.ServiceTable;
    MemTable& favourites = db.FavTable;
    const CursorKept groupKept(db.GroupFavTable);
    auto current = membershipsByService(db.fav);
    for (size_t i = 0; i < open.size(); ++i) {
        // Unmatched channels keep their favourites untouched.
        if (match.referenceOf[i] < 0)
            continue;
        const quint32 refMask = reference[size_t(match.referenceOf[i])].favMask;
        std::map<int, quint32> wanted; // group code -> its bit, in code order
        for (int bit = 0; bit < GroupCount; ++bit) {
            if (!(refMask >> bit & 1u))
                continue;
            if (const auto& g = counterparts[size_t(bit)])
                wanted.emplace(g->code, 1u << (g->n - 1));
            else
                ++summary.membershipsDropped;
        }
        quint32 wantedBits = 0;
        for (const auto& [code, bit] : wanted)
            wantedBits |= bit;

        const std::vector<Membership>& had = current[open[i].code];
        std::set<int> hadGroups;
        for (const Membership& m : had)
            hadGroups.insert(m.group);
        // A channel is left alone only when its group bits already equal the wanted bits and its
        // FavTable rows name exactly the wanted group codes, once each. A duplicate membership
        // makes the set smaller than the rows and forces a rewrite.
        const bool same = (open[i].favMask & GroupBits) == wantedBits && hadGroups.size() == had.size()
                          && std::equal(hadGroups.begin(), hadGroups.end(), wanted.begin(), wanted.end(),
                                        [](int code, const auto& w) { return code == w.first; });
        if (same)
            continue;

        for (const Membership& m : had)
            if (favourites.gotoBookmark(m.row))
                favourites.deleteRecord();
        if (!services.gotoBookmark(open[i].row))
            continue;
        for (const auto& [code, bit] : wanted) {
            db.GroupFavTable.locateCode(code);
            favourites.append(); // the insert rule takes the current group and channel
            db.fav.groupFavCode.setAsInteger(code);
            db.fav.serviceCode.setAsInteger(open[i].code);
            favourites.post();
            // The service is made current again after each post, because the next append's insert
            // rule reads the current channel.
            services.gotoBookmark(open[i].row);
        }
        services.edit();
        // The bits above GroupBits are kept and the group bits are replaced; for example, favMask
        // 0x10005 with wanted bits 0x2 gives 0x10002.
        db.service.favIdx.setAsInteger(int((open[i].favMask & ~GroupBits) | wantedBits));
        services.post();
        ++summary.favouritesChanged;
    }
}

// Reference slots that no open channel matched are skipped. For example, with open A, B, C where B
// matches reference 0, A matches reference 2 and C is unmatched, the order is B, A, C.
std::vector<RowId> referenceOrder(const std::vector<ChannelKey>& open, size_t referenceCount, const ChannelMatch& match)
{
    std::vector<RowId> atReference(referenceCount, NoRow);
    std::vector<RowId> order;
    order.reserve(open.size());
    std::vector<RowId> rest;
    for (size_t i = 0; i < open.size(); ++i) {
        if (match.referenceOf[i] >= 0)
            atReference[size_t(match.referenceOf[i])] = open[i].row;
        else
            rest.push_back(open[i].row);
    }
    for (const RowId row : atReference)
        if (row != NoRow)
            order.push_back(row);
    order.insert(order.end(), rest.begin(), rest.end());
    return order;
}

} // namespace

ReferenceOrderSummary ReferenceOrder::Apply(const ReferenceOrderOptions& options)
{
    MemTable& services = db_.ServiceTable;
    // Posts a pending edit so that the channels read below include it.
    services.post();
    const std::vector<ChannelKey> open = ChannelMatcher::Channels(db_);
    const std::vector<ChannelKey> reference = ChannelMatcher::Channels(reference_);
    const ChannelMatch match = ChannelMatcher::Match(open, reference);

    ReferenceOrderSummary summary;
    summary.matchedById = match.byId;
    summary.matchedByName = match.byName;
    // Each pair counts once on both sides, so each side's leftovers are its size minus both match
    // counts.
    summary.unmatched = int(open.size()) - match.byId - match.byName;
    summary.referenceUnused = int(reference.size()) - match.byId - match.byName;

    const ControlsDetached detached(db_);
    // A sort in force is cleared before the new order is set, and the summary records that it was
    // dropped.
    if (services.isSorted()) {
        services.sortOn(QString(), false);
        summary.sortDropped = true;
    }
    if (!services.setRowOrder(referenceOrder(open, reference.size(), match)))
        throw TableError("The channels could not be put in the reference order");

    // copyFavourites moves the ServiceTable and FavTable cursors through gotoBookmark,
    // deleteRecord and append.
    const CursorKept serviceKept(services);
    const CursorKept favouriteKept(db_.FavTable);
    if (options.copyFavourites)
        copyFavourites(db_, open, reference, match, groupCounterparts(db_, reference_), summary);
    FavouriteNumbering::Renumber(db_);
    return summary;
}

} // namespace dm::ops

/*
 * Builds a comparable key for each service row and pairs the services of an open list with those
 * of a reference list. Channels reads the stored cells directly, joins each service to its
 * transponder by tpIdx to pack an id from service id, original network id and transport stream id,
 * and forms a name key from kind and folded name. Match fills one Candidates queue per key kind
 * from the reference list, pairs by id across the whole open list first, then gives the unpaired
 * channels a name pass; one shared taken vector keeps any reference channel from being paired
 * twice.
 */
#include "datamodule/operations/ChannelMatcher.h"

#include "tableengine/Cp1251.h"
#include "tableengine/StoredCells.h"

#include <unordered_map>

namespace dm::ops {

namespace {

// Each id is masked to its low 16 bits, so a larger stored value cannot spill into the
// neighbouring field of the packed id.
constexpr quint64 FileWord = 0xFFFF; // ids are 16-bit in the file

struct Stream {
    quint64 onid = 0;
    quint64 tsid = 0;
};

std::unordered_map<int, Stream> streamsByCode(const TransponderFields& f)
{
    MemTable& table = *f.code.table();
    const StoredCells cells(table);
    const int code = cells.slot(f.code), onid = cells.slot(f.orgNetId), tsid = cells.slot(f.tsId);
    std::unordered_map<int, Stream> streams;
    for (const RowId row : table.allRows())
        streams.try_emplace(cells.intAt(row, code), Stream{quint64(cells.intAt(row, onid)) & FileWord,
                                                           quint64(cells.intAt(row, tsid)) & FileWord});
    return streams;
}

// Keys to the candidates that share them, in list order; `next` skips the ones
// already taken, so every candidate is passed over at most once.
template <class Key>
class Candidates {
public:
    // Indices are kept in call order, so take hands out the earliest still free.
    void add(const Key& key, int index) { byKey_[key].indices.push_back(index); }
    int take(const Key& key, std::vector<char>& taken)
    {
        const auto it = byKey_.find(key);
        if (it == byKey_.end())
            return -1;
        Queue& q = it->second;
        // `next` only moves forward, so an index found taken is never looked at again on later
        // calls.
        while (q.next < q.indices.size() && taken[size_t(q.indices[q.next])])
            ++q.next;
        if (q.next == q.indices.size())
            return -1;
        const int index = q.indices[q.next++];
        taken[size_t(index)] = 1;
        return index;
    }

private:
    struct Queue {
        std::vector<int> indices;
        size_t next = 0;
    };
    std::unordered_map<Key, Queue> byKey_;
};

} // namespace

QString ChannelMatcher::NameKey(const QByteArray& name)
{
    // Decoded from Cp1251, trimmed at both ends and case folded, so " BBC One " and "bbc one" give
    // the same key.
    return Cp1251::toUnicode(name).trimmed().toCaseFolded();
}

std::vector<ChannelKey> ChannelMatcher::Channels(TDM_7xx& db)
{
    const auto streams = streamsByCode(db.transponder);
    MemTable& t = db.ServiceTable;
    const ServiceFields& f = db.service;
    // Read in place: the stored rows, with no cursor moved and no value made for each field.
    const StoredCells cells(t);
    const int code = cells.slot(f.code), name = cells.slot(f.name), typCh = cells.slot(f.typCh),
              tp = cells.slot(f.tpIdx), svcId = cells.slot(f.svcId), favIdx = cells.slot(f.favIdx);
    std::vector<ChannelKey> channels;
    channels.reserve(size_t(t.totalCount()));
    for (const RowId row : t.allRows()) {
        ChannelKey c;
        c.row = row;
        c.code = cells.intAt(row, code);
        // With no transponder of that Code the id stays empty and the channel can only pair by
        // name.
        if (const auto it = streams.find(cells.intAt(row, tp)); it != streams.end())
            c.id = (quint64(cells.intAt(row, svcId)) & FileWord) << 32 | it->second.onid << 16 | it->second.tsid;
        // A kind never set is written "-"; kind 1 with name " News" gives "1|news".
        c.name = (cells.isSetAt(row, typCh) ? QString::number(cells.intAt(row, typCh)) : QStringLiteral("-"))
                 + QLatin1Char('|') + NameKey(cells.textAt(row, name));
        c.favMask = quint32(cells.intAt(row, favIdx));
        channels.push_back(std::move(c));
    }
    return channels;
}

ChannelMatch ChannelMatcher::Match(const std::vector<ChannelKey>& open, const std::vector<ChannelKey>& reference)
{
    Candidates<quint64> byId;
    Candidates<QString> byName;
    for (size_t i = 0; i < reference.size(); ++i) {
        // Only reference channels with an id can be found by id; every one can be found by name.
        if (reference[i].id)
            byId.add(*reference[i].id, int(i));
        byName.add(reference[i].name, int(i));
    }
    std::vector<char> taken(reference.size(), 0);
    ChannelMatch match;
    match.referenceOf.assign(open.size(), -1);
    for (size_t i = 0; i < open.size(); ++i) {
        // A failed take writes -1, the value the slot already held.
        if (open[i].id && (match.referenceOf[i] = byId.take(*open[i].id, taken)) >= 0)
            ++match.byId;
    }
    for (size_t i = 0; i < open.size(); ++i) {
        // Only channels still unpaired get a name match, and only among reference channels the id
        // pass left free.
        if (match.referenceOf[i] < 0 && (match.referenceOf[i] = byName.take(open[i].name, taken)) >= 0)
            ++match.byName;
    }
    return match;
}

} // namespace dm::ops

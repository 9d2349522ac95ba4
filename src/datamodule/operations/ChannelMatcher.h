#pragma once
#include "datamodule/TDM_7xx.h"

#include <QString>

#include <optional>
#include <vector>

namespace dm::ops {

// A channel as the matching sees it.
struct ChannelKey {
    RowId row = NoRow;
    int code = 0;
    std::optional<quint64> id; // SvcId, OrgNetId, TsId as the file stores them; none without transponder
    QString name;              // kind and name, blanks trimmed, case folded
    quint32 favMask = 0;
};

struct ChannelMatch {
    std::vector<int> referenceOf; // per channel of the open list: index of its reference channel, or -1
    int byId = 0;
    int byName = 0;
};

// Pairs the channels of two lists: first by id, then the rest by kind and name;
// each reference channel pairs with the first unpaired channel that fits. Linear
// in the channels (hash maps of keys).
class ChannelMatcher {
public:
    // Every channel in table order, the filter ignored.
    static std::vector<ChannelKey> Channels(TDM_7xx& db);
    static ChannelMatch Match(const std::vector<ChannelKey>& open, const std::vector<ChannelKey>& reference);
    // The comparison used for channel and group names.
    static QString NameKey(const QByteArray& name);
};

} // namespace dm::ops

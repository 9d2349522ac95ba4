#include "fdu/ChannelNameRoundTrip.h"

#include "fdu/FduFormat.h"

#include <algorithm>

namespace fdu {

using namespace format;

QByteArray channelNameAfterReload(int codePage, const QByteArray& name, int svcId)
{
    const QByteArray prefix = codePage > 0 ? QByteArray(1, char(codePage)) : QByteArray();
    // The name table entry ends at the first zero byte; the reader decodes 32 bytes at most.
    QByteArray stored = (prefix + name).left(NameFieldWidth);
    if (const qsizetype end = stored.indexOf('\0'); end >= 0)
        stored.truncate(end);
    if (std::all_of(stored.begin(), stored.end(), [](char c) { return uint8_t(c) <= ' '; }))
        return "SVC_" + QByteArray::number(svcId);
    if (uint8_t(stored[0]) <= MaxCodePageSelector)
        return stored.mid(1);
    return stored;
}

} // namespace fdu

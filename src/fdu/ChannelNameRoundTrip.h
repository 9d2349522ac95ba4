#pragma once
#include <QByteArray>

namespace fdu {

// The name a channel has after a save and a reload, the character codec aside:
// the code-page byte is written in front of the name, the reader takes at most
// 32 bytes of it, splits a leading byte 1..9 off as the code page again, and
// gives a blank name the default "SVC_" + SvcId. (The service writer and
// AssignServiceNames do these steps on the tables; this follows them for one name.)
QByteArray channelNameAfterReload(int codePage, const QByteArray& name, int svcId);

} // namespace fdu

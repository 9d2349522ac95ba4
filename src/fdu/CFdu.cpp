#include "fdu/CFdu.h"

namespace fdu {

CFdu::CFdu(dm::TDM_7xx& dm) : dm_(&dm) {}

CFdu::~CFdu() = default;

void CFdu::Reset()
{
    FavCount.fill(0);
}

QString CFdu::ResultText(int code)
{
    switch (code) {
    case ResultOk: return QStringLiteral("OK");
    case ResultCanceled: return QStringLiteral("Canceled");
    case ResultNoMemory: return QStringLiteral("Insufficient memory");
    case ResultNoFile: return QStringLiteral("No file found");
    case ResultFileCrashed: return QStringLiteral("File crashed");
    case ResultCreateFailed: return QStringLiteral("Creating file failed");
    case ResultInvalidFormat: return QStringLiteral("Invalid FDU format");
    case ResultBadChecksum: return QStringLiteral("Bad checksum");
    case ResultVersionNotSupported: return QStringLiteral("FDU Version not supported");
    default: return QStringLiteral("Unknown error");
    }
}

} // namespace fdu

/*
 * Binds the file object to its data module, zeroes the module's favourite counters on Reset, and
 * turns result codes into message texts.
 */
#include "fdu/CFdu.h"

#include "datamodule/TDM_7xx.h"

#include <QCoreApplication>

namespace fdu {

CFdu::CFdu(dm::TDM_7xx& dm) : dm_(&dm) {}

CFdu::~CFdu() = default;

void CFdu::Reset()
{
    dm_->FavCount.fill(0);
}

QString CFdu::ResultText(int code)
{
    // Marked for the window's translation ("FileMessage"); fdutool prints them as they are.
    switch (code) {
    case ResultOk: return QStringLiteral("OK");
    case ResultCanceled: return QStringLiteral("Canceled");
    // The macro only marks the string for extraction, so the text returned is still English. OK
    // and Canceled are not marked, so no translation covers them.
    case ResultNoMemory: return QString::fromLatin1(QT_TRANSLATE_NOOP("FileMessage", "Insufficient memory"));
    case ResultNoFile: return QString::fromLatin1(QT_TRANSLATE_NOOP("FileMessage", "No file found"));
    case ResultFileCrashed: return QString::fromLatin1(QT_TRANSLATE_NOOP("FileMessage", "File crashed"));
    case ResultCreateFailed: return QString::fromLatin1(QT_TRANSLATE_NOOP("FileMessage", "Creating file failed"));
    case ResultInvalidFormat: return QString::fromLatin1(QT_TRANSLATE_NOOP("FileMessage", "Invalid FDU format"));
    case ResultBadChecksum: return QString::fromLatin1(QT_TRANSLATE_NOOP("FileMessage", "Bad checksum"));
    case ResultVersionNotSupported:
        return QString::fromLatin1(QT_TRANSLATE_NOOP("FileMessage", "FDU Version not supported"));
    // Codes without a case of their own, such as 1, 3 and 4, get this text.
    default: return QStringLiteral("Unknown error");
    }
}

} // namespace fdu

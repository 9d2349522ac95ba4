#pragma once
// Messages of the scan-table import are English (fdutool prints them as they
// are); the window shows them in its language through the same "FileMessage"
// translation context as the file layer's. Mark each text with
// QT_TRANSLATE_NOOP("FileMessage", ...).
#include <QCoreApplication>

namespace scan {

inline QString scanMessage(const char* english)
{
    return QCoreApplication::translate("FileMessage", english);
}

} // namespace scan

#pragma once
// The file layer's messages are written in English (fdutool prints them as they
// are); the window shows them in its language through the "FileMessage" context
// of its translations. Mark each text with QT_TRANSLATE_NOOP("FileMessage", ...).
#include <QCoreApplication>

namespace fdu {

inline QString fileMessage(const char* english)
{
    return QCoreApplication::translate("FileMessage", english);
}

} // namespace fdu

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

// A message with a count `n` (written %n): the installed catalogue's form for
// that count (Russian has three), else the English text for one or for more.
// Mark `many` with QT_TRANSLATE_N_NOOP("FileMessage", ...); the catalogue keys its forms on it.
inline QString countMessage(int n, const char* one, const char* many)
{
    const QString number = QString::number(n);
    const QString translated = QCoreApplication::translate("FileMessage", many, nullptr, n);
    if (translated != QString::fromUtf8(many).replace(QLatin1String("%n"), number))
        return translated;
    return QString::fromUtf8(n == 1 ? one : many).replace(QLatin1String("%n"), number);
}

} // namespace scan

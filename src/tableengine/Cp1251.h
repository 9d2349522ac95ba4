#pragma once
#include <QByteArray>
#include <QString>

namespace dm {

// Windows-1251 <-> Unicode. Table text is stored as Windows-1251 bytes; this is
// the one place where it meets Unicode (grid display and editing, JSON, CSV).
namespace Cp1251 {
QString toUnicode(const QByteArray& bytes);
QChar toUnicode(unsigned char byte);
// Returns false (and leaves `out` partly filled) when a character has no
// Windows-1251 form; `badIndex` then names the first such character.
bool fromUnicode(const QString& text, QByteArray& out, int* badIndex = nullptr);
// Returns -1 when the character has no Windows-1251 form.
int fromUnicode(QChar c);
} // namespace Cp1251

} // namespace dm

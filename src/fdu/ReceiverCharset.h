#pragma once
#include <QString>

#include <bitset>

namespace fdu {

// The Windows-1251 display bytes that survive the name codec's round trip
// (EncodeName, then DecodeName) and that the receiver, reading the file's
// ISO/IEC 8859-5 letters, shows as the same character. Ё and ё are not among
// them: the codec leaves them as 0xA8 and 0xB8, which the receiver shows as Ј
// and И. Control bytes are not among them either.
std::bitset<256> receiverShowableBytes();

// The characters of `text` the receiver cannot show, each once, in the order
// they first appear: those with no Windows-1251 form and those outside
// receiverShowableBytes(). Empty when the receiver shows the whole text.
QString unshowableCharacters(const QString& text);

} // namespace fdu

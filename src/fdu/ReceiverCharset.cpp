/*
 * Finds the Windows-1251 bytes the receiver shows unchanged by testing each one. A one-byte name
 * is encoded and decoded back and compared with the original. The encoded byte is then read as the
 * receiver reads it and compared with the byte's own Windows-1251 character. unshowableCharacters
 * builds that set on its first call and checks each code point of a text against it.
 */
#include "fdu/ReceiverCharset.h"

#include "fdu/CFdu.h"

#include "tableengine/Cp1251.h"

namespace fdu {

namespace {

// How the receiver reads a byte of a name: ISO/IEC 8859-5.
char16_t iso8859_5(uint8_t b)
{
    // Bytes below 0xA1, and the soft hyphen 0xAD, map to the same code point: 0x41 stays 'A'.
    if (b < 0xA1 || b == 0xAD)
        return b;
    if (b == 0xF0)
        return 0x2116; // №
    if (b == 0xFD)
        return 0x00A7; // §
    // The Cyrillic run is offset by 0x360: 0xB0 gives 0x0410.
    return char16_t(0x0400 + (b - 0xA0));
}

bool isControl(char16_t c)
{
    return c < 0x20 || (c >= 0x7F && c < 0xA0);
}

} // namespace

std::bitset<256> receiverShowableBytes()
{
    std::bitset<256> showable;
    // Byte 0 is never tested and stays unshowable, since a zero byte ends a name in the name
    // tables.
    for (int b = 1; b < 256; ++b) {
        const QByteArray display(1, char(b));
        const QByteArray stored = CFdu::EncodeName(display);
        const bool survives = CFdu::DecodeName(ByteView(stored), int(stored.size())) == display;
        const char16_t shown = iso8859_5(uint8_t(stored[0]));
        showable[size_t(b)] = survives && !isControl(shown) && shown == dm::Cp1251::toUnicode(uint8_t(b)).unicode();
    }
    return showable;
}

QString unshowableCharacters(const QString& text)
{
    // A function-local static, built once on first use.
    static const std::bitset<256> showable = receiverShowableBytes();
    QString bad;
    for (const char32_t c : text.toUcs4()) {
        // Code points above 0xFFFF, and those fromUnicode answers with a negative value, have no
        // single-byte form and always count as unshowable.
        const int byte = c <= 0xFFFF ? dm::Cp1251::fromUnicode(QChar(char16_t(c))) : -1;
        const QString character = QString::fromUcs4(&c, 1);
        if ((byte < 0 || !showable.test(size_t(byte))) && !bad.contains(character))
            bad += character;
    }
    return bad;
}

} // namespace fdu

// Names in the file use the letter positions of ISO/IEC 8859-5 (and may carry the
// two emphasis control codes of broadcast text); the editor shows Windows-1251.
// Only the Cyrillic letters А..я and Є І Ї є і ї are translated; Ё and ё are not,
// and every other byte passes through, a leading code-page selector included.
#include "fdu/CFdu.h"

#include <QVarLengthArray>

#include <array>

namespace fdu {

namespace {

constexpr uint8_t EmphasisOn = 0x86;
constexpr uint8_t EmphasisOff = 0x87;
constexpr uint8_t LetterShift = 0x10; // А..я: 8859-5 0xB0..0xEF = 1251 0xC0..0xFF

struct LetterPair {
    uint8_t file;
    uint8_t display;
};
constexpr LetterPair UkrainianLetters[] = {
    {0xA4, 0xAA}, // Є
    {0xA6, 0xB2}, // І
    {0xA7, 0xAF}, // Ї
    {0xF4, 0xBA}, // є
    {0xF6, 0xB3}, // і
    {0xF7, 0xBF}, // ї
};

uint8_t toDisplay(uint8_t b)
{
    if (b >= 0xB0 && b <= 0xEF)
        return uint8_t(b + LetterShift);
    for (const LetterPair& p : UkrainianLetters)
        if (p.file == b)
            return p.display;
    return b;
}

// toDisplay for every byte, worked out once: names are decoded by the thousand.
const std::array<uint8_t, 256>& displayTable()
{
    static const std::array<uint8_t, 256> table = [] {
        std::array<uint8_t, 256> t{};
        for (int b = 0; b < 256; ++b)
            t[size_t(b)] = toDisplay(uint8_t(b));
        return t;
    }();
    return table;
}

uint8_t toFile(uint8_t c)
{
    if (c >= 0xC0)
        return uint8_t(c - LetterShift);
    for (const LetterPair& p : UkrainianLetters)
        if (p.display == c)
            return p.file;
    return c;
}

} // namespace

qsizetype CFdu::DecodeNameInto(ByteView field, int width, char* out)
{
    const qsizetype available = qsizetype(qMin<uint64_t>(field.size(), uint64_t(qMax(width, 0))));
    const std::array<uint8_t, 256>& display = displayTable();
    qsizetype length = 0;
    for (qsizetype i = 0; i < available; ++i) {
        const uint8_t b = field.data()[i]; // i < available <= field.size()
        if (b == 0)
            break;
        if (b == EmphasisOn || b == EmphasisOff)
            continue;
        out[length++] = char(display[b]);
    }
    return length;
}

QByteArray CFdu::DecodeName(ByteView field, int width)
{
    QVarLengthArray<char, 64> text(qMax(width, 0));
    return QByteArray(text.data(), DecodeNameInto(field, width, text.data()));
}

QByteArray CFdu::EncodeName(const QByteArray& text)
{
    QByteArray bytes(text.size(), '\0');
    for (qsizetype i = 0; i < text.size(); ++i)
        bytes[i] = char(toFile(uint8_t(text[i])));
    return bytes;
}

} // namespace fdu

// Name text between the file's ISO/IEC 8859-5 letters and Windows-1251.
#include "fdu/CFdu.h"

#include <gtest/gtest.h>

using fdu::ByteView;
using fdu::CFdu;

namespace {

// Decodes at most width bytes of the field and stops at its first zero.
QByteArray decode(const QByteArray& field, int width)
{
    return CFdu::DecodeName(ByteView(field), width);
}

} // namespace

TEST(NameCodec, DecodeTable)
{
    const struct {
        QByteArray file;
        QByteArray display;
    } cases[] = {
        {QByteArray("\0ABC", 4), ""},
        {QByteArray("A\x86"
                    "B\x87"
                    "C"),
         "ABC"},
        {"\xBF\xE0\xD8\xD2\xD5\xE2", "\xCF\xF0\xE8\xE2\xE5\xF2"}, // Привет
        {"\xA4\xA6\xA7\xF4\xF6\xF7", "\xAA\xB2\xAF\xBA\xB3\xBF"}, // ЄІЇєії
        {"\xB8", "\xC8"},                                         // И, not ё
        {"\xF0\xAA", "\xF0\xAA"},                                 // passed through
        {"\x01Name", "\x01Name"},                                 // selector byte stays
    };
    // On decode, bytes 0x86 and 0x87 are dropped, a leading zero ends the name at once, and the
    // 0x01 byte is kept as it is.
    for (const auto& c : cases)
        EXPECT_EQ(decode(c.file, 32), c.display) << c.file.toHex().constData();
}

TEST(NameCodec, EncodeTable)
{
    const struct {
        QByteArray display;
        QByteArray file;
    } cases[] = {
        {"\xCF\xF0\xE8\xE2\xE5\xF2", "\xBF\xE0\xD8\xD2\xD5\xE2"},
        {"\xAA\xB2\xAF\xBA\xB3\xBF", "\xA4\xA6\xA7\xF4\xF6\xF7"},
        {"\xA8\xB8", "\xA8\xB8"}, // Ё ё untranslated
        {"\xF0", "\xE0"},         // a byte read as itself changes on save
        {"\x86\x87", "\x86\x87"},
        {"\x01"
         "abc",
         "\x01"
         "abc"},
    };
    // Encoding maps byte for byte, so the length never changes. Unlike on decode, 0x86 and 0x87
    // pass through.
    for (const auto& c : cases) {
        EXPECT_EQ(CFdu::EncodeName(c.display), c.file) << c.display.toHex().constData();
        EXPECT_EQ(CFdu::EncodeName(c.display).size(), c.display.size());
    }
}

TEST(NameCodec, DecodingNeverLooksPastTheField)
{
    // The cases are a field exactly the width, one with data past it and one shorter than it. Only
    // the first width bytes are read.
    const QByteArray full(32, 'A');
    EXPECT_EQ(decode(full, 32), full);
    EXPECT_EQ(decode(full + "BEYOND", 32), full);
    EXPECT_EQ(decode(QByteArray("AB"), 32), QByteArray("AB")) << "a window shorter than the width";
}

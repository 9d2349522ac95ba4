/*
 * Checks the project's Windows-1251 table against the system iconv for each of the 256 bytes, then
 * converts the whole byte range to text and back. It also checks that text conversion reports the
 * position of the first character that has no Windows-1251 form.
 */
#include "tableengine/Cp1251.h"

#include <gtest/gtest.h>
#include <iconv.h>

using namespace dm;

namespace {

// glibc's view of one byte: the UTF-16 unit, or -1 when it has no character.
int iconvDecode(unsigned char byte)
{
    // Two encoding names are tried because iconv implementations differ in which one they accept.
    // The result -2 means neither opened, which is kept apart from -1, meaning the byte has no
    // character.
    iconv_t cd = iconv_open("UTF-16LE", "WINDOWS-1251");
    if (cd == iconv_t(-1))
        cd = iconv_open("UTF-16LE", "CP1251");
    if (cd == iconv_t(-1))
        return -2;
    char in[1] = {char(byte)};
    char out[4] = {};
    char* inp = in;
    char* outp = out;
    size_t inLeft = 1, outLeft = sizeof out;
    const size_t r = iconv(cd, &inp, &inLeft, &outp, &outLeft);
    iconv_close(cd);
    // A byte that decodes to one UTF-16 unit fills 2 of the 4 output bytes, so outLeft is 2. Any
    // other remainder is treated as no character.
    if (r == size_t(-1) || outLeft != 2)
        return -1;
    // The two output bytes are joined low byte first, as UTF-16LE orders them.
    return (unsigned char)out[0] | ((unsigned char)out[1] << 8);
}

// The one byte iconv has no character for, 0x98, stands for U+0098, so every
// byte value comes back as itself.
TEST(Cp1251, AgreesWithIconvOnEveryByteAndRoundTrips)
{
    for (int b = 0; b < 256; ++b) {
        const int expected = iconvDecode(static_cast<unsigned char>(b));
        ASSERT_NE(expected, -2) << "iconv has no Windows-1251";
        const QChar c = Cp1251::toUnicode(static_cast<unsigned char>(b));
        if (expected < 0) {
            EXPECT_EQ(b, 0x98);
            EXPECT_EQ(c.unicode(), 0x0098);
        } else {
            EXPECT_EQ(c.unicode(), expected) << "byte " << b;
        }
        // Each decoded character must map back to its own byte, including the 0x98 case.
        EXPECT_EQ(Cp1251::fromUnicode(c), b) << "byte " << b;
    }
    QByteArray all;
    for (int b = 0; b < 256; ++b)
        all.append(char(b));
    QByteArray back;
    ASSERT_TRUE(Cp1251::fromUnicode(Cp1251::toUnicode(all), back));
    EXPECT_EQ(back, all);
}

TEST(Cp1251, TextConversionRefusesCharactersWithoutAForm)
{
    const QByteArray bytes("\xcd\xee\xe2\xfb\xe9 \x88", 7); // "Новый €"
    EXPECT_EQ(Cp1251::toUnicode(bytes), QString::fromUtf8("Новый €"));
    QByteArray out;
    EXPECT_TRUE(Cp1251::fromUnicode(QString::fromUtf8("Новый €"), out));
    EXPECT_EQ(out, bytes);
    // bad receives the index of the first character that cannot be converted. In "ab中c" that is
    // the CJK character, at index 2.
    int bad = -1;
    EXPECT_FALSE(Cp1251::fromUnicode(QString::fromUtf8("ab\u4e2dc"), out, &bad));
    EXPECT_EQ(bad, 2);
    // U+FFFD is refused like any other character without a Windows-1251 form.
    EXPECT_FALSE(Cp1251::fromUnicode(QString(QChar(0xFFFD)), out));
}

} // namespace

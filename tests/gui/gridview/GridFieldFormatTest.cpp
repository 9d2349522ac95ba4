// Integers are the most common cell; the grid formats them itself.
#include "gridview/FieldFormat.h"

#include <gtest/gtest.h>

#include <QTime>

#include <limits>

namespace {

TEST(FieldFormatTest, IntegersReadAsTheirDecimalDigits)
{
    const dm::FieldDef def;
    for (const int n : {0, 7, -7, 10, 11000, -2500, std::numeric_limits<int>::max(), std::numeric_limits<int>::min()})
        EXPECT_EQ(grid::FieldFormat::toText(def, n), QString::number(n)) << n;
    EXPECT_EQ(grid::FieldFormat::toText(def, QVariant()), QString());
}

// A name cell shows every byte a name can hold as one character, and an edit
// that keeps that character stores the byte again; characters without a
// Windows-1251 form are refused, never replaced.
TEST(FieldFormatTest, TextCellsGiveBackEveryByteTheyShow)
{
    dm::FieldDef def;
    def.kind = dm::FieldKind::Text;
    def.size = 300;
    QByteArray all;
    for (int b = 1; b < 256; ++b)
        all.append(char(b));
    const QString shown = grid::FieldFormat::toText(def, all);
    ASSERT_EQ(shown.size(), all.size());
    EXPECT_EQ(shown.at(0x98 - 1), QChar(0x0098));
    QString error;
    EXPECT_EQ(grid::FieldFormat::fromText(def, shown + QStringLiteral("x"), &error).toByteArray(), all + "x");
    EXPECT_TRUE(error.isEmpty()) << error.toStdString();

    EXPECT_FALSE(grid::FieldFormat::fromText(def, QStringLiteral("a\uFFFDb"), &error).isValid());
    EXPECT_TRUE(error.contains(QChar(0xFFFD))) << error.toStdString();
}

// A timer's times are kept to the minute: typed seconds other than 0 are refused,
// never dropped; a field that shows seconds keeps them.
TEST(FieldFormatTest, TimesKeptToTheMinuteRefuseSeconds)
{
    dm::FieldDef minutes;
    minutes.kind = dm::FieldKind::Time;
    minutes.editMask = QStringLiteral("!90:00;1;_");
    dm::FieldDef seconds;
    seconds.kind = dm::FieldKind::Time;
    const struct {
        const dm::FieldDef* def;
        const char* text;
        QTime taken; // invalid: refused
    } cases[] = {
        {&minutes, "12:30", QTime(12, 30)},
        {&minutes, "12:30:00", QTime(12, 30)},
        {&minutes, "12:30:45", QTime()},
        {&seconds, "12:30:45", QTime(12, 30, 45)},
    };
    for (const auto& c : cases) {
        QString error;
        const QVariant v = grid::FieldFormat::fromText(*c.def, QString::fromLatin1(c.text), &error);
        EXPECT_EQ(v.toTime(), c.taken) << c.text;
        EXPECT_EQ(error.isEmpty(), c.taken.isValid()) << c.text << ": " << error.toStdString();
    }
}

} // namespace

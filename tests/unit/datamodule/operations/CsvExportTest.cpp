// The channel list as CSV: columns, quoting, Cyrillic in UTF-8, rows that lack
// a transponder, a satellite or a type.
#include "ListBuilder.h"

#include "datamodule/operations/CsvExport.h"

#include <gtest/gtest.h>

TEST(CsvExport, OneQuotedUtf8RowPerChannelInTableOrder)
{
    dm::TDM_7xx db;
    ListBuilder b(db);
    const int astra = b.satellite("\xC0\xF1\xF2\xF0\xE0 19.2E"); // Астра
    const int tp = b.transponder(astra, 11494);
    b.set(db.TrTable, tp, "Polar", 1);
    b.set(db.TrTable, tp, "Sr", 22000);
    b.group("\xD4\xE8\xEB\xFC\xEC\xFB"); // Фильмы, N 1
    b.group("News, Sport");              // N 2
    b.group("Kids");                     // N 3
    const int erste = b.channel("Das \"Erste\", HD", ListBuilder::Tv, tp, 28106, 0x3);
    b.set(db.ServiceTable, erste, "IsSkip", true);
    b.set(db.ServiceTable, erste, "IsAc3", true);
    const int radio = b.channel("\xD0\xE0\xE4\xE8\xEE\r\n1", ListBuilder::Radio, tp, 28400, 0x4); // Радио CR LF 1
    b.set(db.ServiceTable, radio, "IsLock", true);
    b.set(db.ServiceTable, radio, "IsCas", true);
    const int lost = b.channel("Lost", ListBuilder::Tv, tp, 5);
    b.set(db.ServiceTable, lost, "TpIdx", 77);
    b.set(db.ServiceTable, lost, "SatIdx", 9);
    const int odd = b.channel("Odd", ListBuilder::Tv, tp, 6);
    b.set(db.ServiceTable, odd, "TypCh", QVariant());
    b.channel("Second TV", ListBuilder::Tv, tp, 7);
    db.ServiceTable.setFilter("TypCh=0"); // the export ignores the filter

    const QByteArray csv = dm::ops::CsvExport::Export(db);

    EXPECT_EQ(QString::fromUtf8(csv).toStdString(),
              QStringLiteral(
                  "N,Name,Type,Satellite,Frequency,Polarisation,Symbol rate,SvcId,Favourite groups,Flags\r\n"
                  "1,\"Das \"\"Erste\"\", HD\",TV,Астра 19.2E,11494,H,22000,28106,\"Фильмы; News, Sport\",Skip; Ac3\r\n"
                  "1,\"Радио\r\n1\",Radio,Астра 19.2E,11494,H,22000,28400,Kids,Lock; Cas\r\n"
                  "2,Lost,TV,,,,,5,,\r\n"
                  ",Odd,,Астра 19.2E,11494,H,22000,6,,\r\n"
                  "3,Second TV,TV,Астра 19.2E,11494,H,22000,7,,\r\n")
                  .toStdString());
}

TEST(CsvExport, EmptyListGivesTheHeaderOnly)
{
    dm::TDM_7xx db;
    EXPECT_EQ(dm::ops::CsvExport::Export(db),
              QByteArray("N,Name,Type,Satellite,Frequency,Polarisation,Symbol rate,SvcId,Favourite groups,Flags\r\n"));
}

// A name is outside input: a text cell that a spreadsheet would run as a formula
// is written with a leading apostrophe; numbers stay numbers.
TEST(CsvExport, TextThatLooksLikeAFormulaIsWrittenInert)
{
    const struct {
        QByteArray name;
        QString cell;
    } cases[] = {
        {"=HYPERLINK(\"http://x.ex\",\"a\")", "\"'=HYPERLINK(\"\"http://x.ex\"\",\"\"a\"\")\""},
        {"=cmd|' /C calc'!A0", "'=cmd|' /C calc'!A0"},
        {"+1+2", "'+1+2"},
        {"-5", "'-5"},
        {"@SUM(A1:A9)", "'@SUM(A1:A9)"},
        {"\tTab", "'\tTab"},
        {"\rCR", "\"'\rCR\""},
        {"a=b", "a=b"},
        {"'kept", "'kept"},
        {" =spaced", " =spaced"},
    };
    for (const auto& c : cases) {
        dm::TDM_7xx db;
        ListBuilder b(db);
        const int sat = b.satellite(c.name);
        const int tp = b.transponder(sat, 11494);
        b.group(c.name);
        b.channel(c.name, ListBuilder::Tv, tp, 28106, 0x1);
        const QString line = QString::fromUtf8(dm::ops::CsvExport::Export(db)).section(QStringLiteral("\r\n"), 1, 1);
        // Number, Name, Type, Satellite, Frequency, Polarisation, Symbol rate, SvcId, Favourite groups, Flags
        EXPECT_EQ(line.toStdString(), QStringLiteral("1,%1,TV,%1,11494,V,27500,28106,%1,").arg(c.cell).toStdString())
            << c.name.constData();
    }
}

// A file that loads without some of its sections: the open says which, the
// problems panel lists them, and the first save over that file asks first.
// And a list saved from the window keeps every byte of its names.
#include "GridReading.h"
#include "MainWindowHarness.h"
#include "ProblemsFixture.h"

#include "mainwindow/frame/MainToolbar.h"
#include "mainwindow/pages/ChannelPage.h"

#include "FduBuilder.h"
#include "FduHarness.h"
#include "FduRecords.h"
#include "fdu/FduFormat.h"
#include "tableengine/Cp1251.h"

#include <QFile>

#include <gtest/gtest.h>

namespace id = fdu::format::Id;
using fdutest::FduBuilder;
using fdutest::FixtureSection;
using fdutest::recordData;

namespace {

// Five sections; the channel names fail their CRC, and the transponders too unless `namesOnly`.
QByteArray damagedList(bool namesOnly = false)
{
    // One transponder record in its own section; its CRC is overwritten only when namesOnly is
    // false, so the file has two damaged sections or one.
    FixtureSection transponders{id::Transponders, recordData(1, {fdutest::transponderRecord(11000, 27500, 0)})};
    if (!namesOnly)
        transponders.crc = 0x12345678;
    FixtureSection names{id::ServiceNames, fdutest::nameTableData({"One"})};
    names.crc = 0x1;
    // Five sections in all, the count the messages report; the version data is 11 bytes, the ten
    // characters plus the literal's terminating zero.
    return FduBuilder()
        .plain(id::Version, QByteArray("T1 damaged", 11))
        .plain(id::Satellites, recordData(1, {fdutest::satelliteRecord("Astra")}))
        .section(transponders)
        .plain(id::TvServices, recordData(1, {fdutest::serviceRecord({.svcId = 5})}))
        .section(names)
        .build();
}

QByteArray readAll(const QString& path)
{
    QFile f(path);
    // Returns an empty array when the file cannot be opened, so a missing file compares unequal to
    // any non-empty contents.
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

QString written(const QString& path, const QByteArray& bytes)
{
    QFile f(path);
    // A failed write is recorded but the path is still returned, so the helper can initialise a
    // member.
    EXPECT_TRUE(f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size()) << path.toStdString();
    return path;
}

class DamagedFile : public ::testing::Test {
protected:
    MainWindowHarness harness;
    // Declared after harness because members initialise in declaration order and this initialiser
    // calls harness.path.
    QString damaged = written(harness.path(QStringLiteral("damaged.fdu")), damagedList());
};

} // namespace

TEST_F(DamagedFile, TheOpenSaysWhichSectionsWereLeftOutAndThePanelListsThem)
{
    TfrmMain& w = harness.start({damaged});
    ASSERT_TRUE(w.isFileOpen());
    // Sections without damage still load: the satellite table holds its one record.
    EXPECT_EQ(harness.dm().SatelliteTable.totalCount(), 1) << "the whole sections load";
    EXPECT_EQ(harness.dialogs->messages,
              QStringList{"2 из 5 секций повреждены и не загружены: транспондеры, названия каналов. При сохранении "
                          "список будет записан без них."});

    // The first two findings are the two left-out sections, and the panel's first line names the
    // transponder section, which comes before the names in the file.
    const std::vector<dm::ops::ListFinding>& found = ui(w).ProblemsPanel1()->findings();
    ASSERT_GE(found.size(), 2u);
    EXPECT_EQ(found[0].kind, dm::ops::FindingKind::SectionNotLoaded);
    EXPECT_EQ(found[1].kind, dm::ops::FindingKind::SectionNotLoaded);
    EXPECT_TRUE(
        problems::shownLines(*ui(w).ProblemsPanel1()).first().startsWith(QStringLiteral("Секция «транспондеры»")));
    // The panel is expected visible right after the open, with no user action.
    EXPECT_TRUE(ui(w).ProblemsPanel1()->isVisible());
}

TEST_F(DamagedFile, TheMessageSpeaksTheLanguageOfTheWindow)
{
    // Set before start, so the window picks English for both the sentence and the section names.
    harness.systemLocale = QLocale(QLocale::English, QLocale::UnitedKingdom);
    harness.start({damaged});
    EXPECT_EQ(harness.dialogs->messages,
              QStringList{"2 of 5 sections are damaged and were not loaded: transponders, channel names. A save "
                          "writes the list without them."});
}

// One section left out is told in the singular, in both languages, at the open and
// before a save over the file.
TEST_F(DamagedFile, OneSectionLeftOutIsToldInTheSingular)
{
    struct Case {
        QLocale locale;
        QString opened;
        QString saveOver;
    };
    const Case cases[] = {
        {QLocale(QLocale::Russian, QLocale::Russia),
         "1 из 5 секций повреждена и не загружена: названия каналов. При сохранении список будет записан без неё.",
         "Этот файл загружен не полностью: 1 из 5 секций повреждена (названия каналов). Если записать список поверх "
         "файла, она будет потеряна. Записать?"},
        {QLocale(QLocale::English, QLocale::UnitedKingdom),
         "1 of 5 sections is damaged and was not loaded: channel names. A save writes the list without it.",
         "This file was not loaded whole: 1 of 5 sections is damaged (channel names). Writing the list over the "
         "file loses it. Write it?"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.locale.name().toStdString());
        MainWindowHarness fresh; // no language chosen before
        fresh.systemLocale = c.locale;
        // Only the names section is damaged here, so both messages use the singular.
        const QString oneDamaged = written(fresh.path(QStringLiteral("one-damaged.fdu")), damagedList(true));
        TfrmMain& w = fresh.start({oneDamaged});
        EXPECT_EQ(fresh.dialogs->messages, QStringList{c.opened});
        // The save over the file it came from asks first, and the question's text must match the
        // case.
        ui(w).TBXToolbar3()->SaveItem->trigger(); // declined
        EXPECT_EQ(fresh.dialogs->saveOverDamagedQuestions, QStringList{c.saveOver});
    }
}

TEST_F(DamagedFile, OnlyASaveOverTheFileItCameFromAsksAndOnlyUntilItIsDone)
{
    TfrmMain& w = harness.start({damaged});
    MainToolbar& bar = *ui(w).TBXToolbar3();
    const QByteArray original = readAll(damaged);

    // The question is asked once, and being declined leaves the file as it was and makes no
    // backup.
    bar.SaveItem->trigger(); // declined (no answer queued)
    ASSERT_EQ(harness.dialogs->saveOverDamagedQuestions.size(), 1);
    EXPECT_TRUE(harness.dialogs->saveOverDamagedQuestions.first().contains(QStringLiteral("транспондеры")));
    EXPECT_EQ(readAll(damaged), original);
    EXPECT_FALSE(QFile::exists(damaged + QStringLiteral(".bak")));

    const QString other = harness.path(QStringLiteral("rescued.fdu"));
    harness.dialogs->saveAnswers.push_back(other);
    // After Save As to another file the list belongs to that file, so the following Save writes
    // there without asking.
    bar.SaveAsItem->trigger();
    bar.SaveItem->trigger();
    EXPECT_EQ(harness.dialogs->saveOverDamagedQuestions.size(), 1) << "another file: no question";
    EXPECT_TRUE(QFile::exists(other));

    // Save As back onto the damaged file asks again; with yes queued, the file is rewritten and
    // its old bytes move to the .bak copy.
    harness.dialogs->saveAnswers.push_back(damaged);
    harness.dialogs->saveOverDamagedAnswers.push_back(true);
    bar.SaveAsItem->trigger();
    EXPECT_EQ(harness.dialogs->saveOverDamagedQuestions.size(), 2) << "back over the damaged file";
    EXPECT_NE(readAll(damaged), original);
    EXPECT_EQ(readAll(damaged + QStringLiteral(".bak")), original);

    // After one agreed save, later saves over the same file no longer ask.
    bar.SaveItem->trigger();
    EXPECT_EQ(harness.dialogs->saveOverDamagedQuestions.size(), 2) << "asked once, agreed once";
    EXPECT_TRUE(harness.dialogs->errors.isEmpty()) << harness.dialogs->errors.join('\n').toStdString();
}

// Channel and satellite names holding every byte value (after "A"); the row whose
// name holds byte 0x98 is edited in another field, then the list is saved: every
// name comes back as it was. (Typing into such a name is refused, since the
// receiver cannot show its control bytes; that rule has tests of its own.)
TEST(WindowNameBytes, AListSavedFromTheWindowKeepsEveryByteOfItsNames)
{
    QList<QByteArray> satellites, services, names;
    // Names start at bytes 1, 16, 31 and on, 15 bytes each after the "A", capped at 255: 17 names,
    // the last holding 241 to 255, so together they cover bytes 1 to 255.
    for (int b = 1, i = 0; b < 256; b += 15, ++i) {
        QByteArray name = "A";
        for (int v = b; v < b + 15 && v < 256; ++v)
            name.append(char(v));
        satellites.append(fdutest::satelliteRecord(name));
        // Distinct service ids from 100, name index i pointing at names[i], and every service on
        // transponder 0, the only one.
        services.append(fdutest::serviceRecord({.svcId = uint16_t(100 + i), .nameIndex = uint16_t(i), .tpIdx = 0}));
        names.append(name);
    }
    const QByteArray image = FduBuilder()
                                 .plain(id::Satellites, recordData(uint16_t(satellites.size()), satellites))
                                 .plain(id::Transponders, recordData(1, {fdutest::transponderRecord(11000, 27500, 0)}))
                                 .plain(id::TvServices, recordData(uint16_t(services.size()), services))
                                 .plain(id::ServiceNames, fdutest::nameTableData(names))
                                 .build();
    MainWindowHarness harness;
    const QString path = written(harness.path(QStringLiteral("bytes.fdu")), image);
    TfrmMain& w = harness.start({path});
    ASSERT_TRUE(w.isFileOpen());

    grid::TableModel* model = ui(w).TabSheet3()->grid->tableModel();
    const int nameColumn = model->columnOfField("Name");
    // Byte 0x98 is 152; (152 - 1) / 15 = 10, and name 10 starts at 1 + 150 = 151, so it holds 151
    // to 165.
    const int row = (0x98 - 1) / 15; // the name that holds byte 0x98
    const QString withUnassigned = model->textAt(row, nameColumn);
    // The grid text is expected to show that byte as U+0098.
    ASSERT_TRUE(withUnassigned.contains(QChar(0x0098))) << withUnassigned.toStdString();
    const int svcIdColumn = model->columnOfField("SvcId");
    ASSERT_GE(svcIdColumn, 0);
    // The edit goes to SvcId, not the name, so the row is modified while its name must come back
    // through the save unchanged.
    ASSERT_TRUE(model->setData(model->index(row, svcIdColumn), 4321, Qt::EditRole));
    ASSERT_EQ(model->textAt(row, svcIdColumn), QStringLiteral("4321"));
    // The expected names are read after the edit, and the edited row must still show its name as
    // before.
    const QStringList expected = editing::tableOrder(harness.dm().ServiceTable);
    const QStringList satelliteNames = editing::tableOrder(harness.dm().SatelliteTable);
    ASSERT_EQ(expected[row], withUnassigned);

    // Save over the file it came from, which loaded whole, so neither a question nor a message is
    // expected.
    ui(w).TBXToolbar3()->SaveItem->trigger();
    EXPECT_TRUE(harness.dialogs->messages.isEmpty()) << harness.dialogs->messages.join('\n').toStdString();
    fdutest::FduHarness saved;
    // The saved file is read by a separate FduHarness, outside the window, and its names are
    // compared in table order.
    ASSERT_TRUE(saved.openPath(path).ok());
    EXPECT_EQ(editing::tableOrder(saved.db.ServiceTable), expected);
    EXPECT_EQ(editing::tableOrder(saved.db.SatelliteTable), satelliteNames);
}

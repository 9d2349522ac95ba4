// "Добавить спутник из списка…" on the demo list: a satellite the list has gets
// the transponders it lacks, one it lacks is created with its transponders (never
// without one), each as one undo step with a summary in the status bar; and the dialog itself: the
// installed tables filtered by typing, the preview, a file opened, no package.
// The window speaks Russian here, the file layer's messages included.
#include "EditingFixture.h"

#include "mainwindow/editing/EditingMenus.h"
#include "mainwindow/frame/MainStatusBar.h"
#include "mainwindow/scan/SatelliteListDialog.h"

#include "scantables/InstalledTables.h"
#include "scantables/SourceFile.h"
#include "scantables/TransponderImport.h"

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTemporaryDir>

namespace editing {
namespace {

QString fixture(const char* name)
{
    return fdutest::testDataPath(QStringLiteral("scantables/") + QLatin1String(name));
}

class SatelliteFromList : public EditingTest {
protected:
    // Each test edits its own copy of the demo list.
    void SetUp() override { open(harness.demoCopy()); }

    // The satellite is queued as the fake dialog's answer, so triggering the menu item takes it
    // without showing a window; any error message the dialog layer collected fails the test.
    void take(const scan::ScanSatellite& satellite)
    {
        harness.dialogs->listSatelliteAnswers.push_back(satellite);
        menus().AddFromListItem->trigger();
        EXPECT_TRUE(harness.dialogs->errors.isEmpty()) << harness.dialogs->errors.join('\n').toStdString();
    }
    // index counts satellites in file order from zero.
    static scan::ScanSatellite read(const QString& path, int index = 0)
    {
        const scan::ScanFile file = scan::readSourceFile(path);
        EXPECT_TRUE(file.ok()) << file.error.toStdString();
        return file.satellites.at(size_t(index));
    }
    QString undoText() { return ui(w()).UndoItem()->text(); }
    QString statusText() { return ui(w()).TBXStatusBar1()->currentMessage(); }
    // The save path is queued as the Save As answer, and the written file is dumped to JSON for
    // inspection.
    QJsonObject savedDump(const QString& name)
    {
        harness.dialogs->saveAnswers.push_back(harness.path(name));
        w().parts().files->SaveAsItemClick();
        return fdutoolDump(harness.path(name));
    }
    // "Freq Polar" of satellite `code`'s transponders in a dump, in file order.
    static QStringList transpondersIn(const QJsonObject& dump, int satellitePosition)
    {
        // SatIdx is compared with the satellite's position in the dump's satellites array, not
        // with a code; callers pass 1 for the existing satellite and the last index for a new one.
        QStringList found;
        for (const QJsonValue t : dump.value(QLatin1String("transponders")).toArray())
            if (t[QLatin1String("SatIdx")].toInt() == satellitePosition)
                found << QStringLiteral("%1 %2")
                             .arg(t[QLatin1String("Freq")].toInt())
                             .arg(t[QLatin1String("Polar")].toInt());
        return found;
    }
};

TEST_F(SatelliteFromList, TheInstalledHotbirdTableFillsInHotBird13EAsOneStep)
{
    const QString path = scan::installedTablesFolder() + QStringLiteral("/Hotbird-13.0E");
    // The test needs the table from the system package and is skipped without it.
    if (!QFile::exists(path))
        GTEST_SKIP() << path.toStdString() << " is missing: the package dtv-scan-tables is not installed";
    // Order of satellites, transponders by frequency and the undo position are taken before, so
    // the changes can be measured.
    const QStringList satellites = tableOrder(db().SatelliteTable);
    const QStringList transponders = tableOrder(db().TrTable, "Freq");
    const int steps = w().parts().history->undoHistory().position();

    take(read(path));
    EXPECT_EQ(tableOrder(db().SatelliteTable), satellites); // no second Hot Bird
    // added is measured from the table's growth and then checked against the counts in the undo
    // text and the status bar.
    const qsizetype added = tableOrder(db().TrTable, "Freq").size() - transponders.size();
    EXPECT_GT(added, 80);
    // However many transponders are added, they form exactly one undo step.
    EXPECT_EQ(w().parts().history->undoHistory().position(), steps + 1);
    EXPECT_TRUE(undoText().startsWith(QStringLiteral("Отменить: добавить %1 транспондер").arg(added)));
    EXPECT_TRUE(undoText().endsWith(QStringLiteral(" Hot Bird 13E"))) << undoText().toStdString();
    EXPECT_TRUE(statusText().startsWith(QStringLiteral("Hot Bird 13E (13.0E): добавлен")))
        << statusText().toStdString();
    EXPECT_TRUE(statusText().contains(QStringLiteral(" %1 транспондер").arg(added))) << statusText().toStdString();
    EXPECT_TRUE(statusText().contains(QStringLiteral(", уже в списке: 3"))) << statusText().toStdString();

    const QJsonObject dump = savedDump(QStringLiteral("hotbird.fdu"));
    EXPECT_EQ(dump.value(QLatin1String("satellites")).toArray().size(), satellites.size());
    // The satellite at index 1 holds its 3 transponders that were already in the list plus every
    // added one.
    EXPECT_EQ(transpondersIn(dump, 1).size(), 3 + added);

    ui(w()).UndoItem()->trigger();
    EXPECT_EQ(tableOrder(db().TrTable, "Freq"), transponders);
    EXPECT_EQ(w().parts().history->undoHistory().position(), steps);
}

TEST_F(SatelliteFromList, ASatelliteTheListLacksIsCreatedWithItsTransponders)
{
    const QStringList satellites = tableOrder(db().SatelliteTable);
    const int transponders = db().TrTable.totalCount();
    // Index 1 is the second satellite in satellites.xml; two of its transponders are taken and one
    // is not, as the status line reports.
    take(read(fixture("satellites.xml"), 1));
    EXPECT_EQ(tableOrder(db().SatelliteTable), satellites + QStringList{QStringLiteral("Westsat 30.0W")});
    EXPECT_EQ(db().TrTable.totalCount(), transponders + 2);
    EXPECT_EQ(undoText(), QStringLiteral("Отменить: добавить 2 транспондера Westsat 30.0W"));
    EXPECT_EQ(statusText(),
              QStringLiteral("Westsat 30.0W (30.0W): добавлено 2 транспондера, уже в списке: 0, не взято: 1"));

    const QJsonObject dump = savedDump(QStringLiteral("westsat.fdu"));
    const QJsonArray saved = dump.value(QLatin1String("satellites")).toArray();
    ASSERT_EQ(saved.size(), satellites.size() + 1);
    const QJsonValue added = saved.last();
    EXPECT_EQ(added[QLatin1String("Name")].toString(), QStringLiteral("Westsat 30.0W"));
    // The western position 30.0W is stored as a negative USALS value.
    EXPECT_EQ(added[QLatin1String("USALS")].toDouble(), -30.0);
    EXPECT_EQ(added[QLatin1String("Lnb_Index")].toInt(), 255);
    // The new satellite is appended last, so its transponders carry the last index.
    EXPECT_EQ(transpondersIn(dump, int(saved.size()) - 1), (QStringList{"11050 0", "12100 1"}));

    ui(w()).UndoItem()->trigger();
    EXPECT_EQ(tableOrder(db().SatelliteTable), satellites);
    EXPECT_EQ(db().TrTable.totalCount(), transponders);
}

TEST_F(SatelliteFromList, NothingNewOrNothingChosenLeavesNoStep)
{
    const int steps = w().parts().history->undoHistory().position();
    // No answer is queued, so the dialog counts as cancelled and nothing changes.
    menus().AddFromListItem->trigger(); // cancelled
    // Only what Hot Bird 13E has already, and a transponder the receiver cannot store.
    scan::ScanSatellite known{QStringLiteral("Hot Bird"), 130, {}};
    known.transponders.push_back({3, QStringLiteral("DVBS"), 11765000, 27500000, scan::Polarisation::Vertical, false});
    known.transponders.push_back({9, QStringLiteral("DVBS"), 12000000, 99000000, scan::Polarisation::Vertical, false});
    take(known);
    EXPECT_EQ(w().parts().history->undoHistory().position(), steps);
    ASSERT_EQ(harness.dialogs->messages.size(), 1);
    EXPECT_TRUE(harness.dialogs->messages[0].contains(
        QStringLiteral("строка 9: символьная скорость 99000000 символов/с не помещается")))
        << harness.dialogs->messages[0].toStdString();
}

TEST_F(SatelliteFromList, TheSummaryCountsInTheFormOfItsNumber)
{
    // The cases cover each Russian number form: 1 and 21 take the singular, 2 and 22 the few form,
    // 5 the many form; 11 and 112 take the many form although they end in 1 and 2, because of the
    // teens rule.
    const struct {
        int added;
        const char* russian;
    } cases[] = {
        {1, "добавлен 1 транспондер"},        {2, "добавлено 2 транспондера"}, {5, "добавлено 5 транспондеров"},
        {11, "добавлено 11 транспондеров"},   {21, "добавлен 21 транспондер"}, {22, "добавлено 22 транспондера"},
        {112, "добавлено 112 транспондеров"},
    };
    scan::ImportPlan plan;
    // Setting existingCode makes the summary name the existing satellite; only the size of added
    // counts, and the other lists stay empty, giving the zeros.
    plan.existingCode = 1;
    plan.existingName = QStringLiteral("Hot Bird 13E");
    plan.positionTenths = 130;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.added);
        plan.added.resize(size_t(c.added));
        EXPECT_EQ(
            scan::summaryText(plan),
            QStringLiteral("Hot Bird 13E (13.0E): %1, уже в списке: 0, не взято: 0").arg(QString::fromUtf8(c.russian)));
    }
}

TEST_F(SatelliteFromList, ASatelliteWithNothingToTakeIsNotCreated)
{
    const QStringList satellites = tableOrder(db().SatelliteTable);
    const int steps = w().parts().history->undoHistory().position();
    // One source has no transponders at all, the other only one that is not taken; neither may
    // create a satellite.
    scan::ScanSatellite empty{QStringLiteral("Empty 1.0E"), 10, {}};
    scan::ScanSatellite onlyAStream{QStringLiteral("Multi 1.0E"), 10, {}};
    onlyAStream.transponders.push_back(
        {6, QStringLiteral("DVBS2"), 11890000, 30000000, scan::Polarisation::Horizontal, true});
    for (const scan::ScanSatellite& source : {empty, onlyAStream}) {
        SCOPED_TRACE(source.name.toStdString());
        // Messages are cleared each round so that exactly one message is expected per source.
        harness.dialogs->messages.clear();
        take(source);
        EXPECT_EQ(tableOrder(db().SatelliteTable), satellites);
        EXPECT_EQ(w().parts().history->undoHistory().position(), steps);
        ASSERT_EQ(harness.dialogs->messages.size(), 1);
        EXPECT_TRUE(harness.dialogs->messages[0].endsWith(QStringLiteral("Добавлять нечего.")))
            << harness.dialogs->messages[0].toStdString();
    }
}

TEST_F(SatelliteFromList, TheDialogListsFiltersAndPreviews)
{
    QTemporaryDir tables;
    // The same fixture is copied under two names, and each file becomes one entry in the list.
    ASSERT_TRUE(QFile::copy(fixture("Testsat-13.0E"), tables.filePath(QStringLiteral("Testsat-13.0E"))));
    ASSERT_TRUE(QFile::copy(fixture("Testsat-13.0E"), tables.filePath(QStringLiteral("Other-42.0E"))));
    SatelliteListDialog dialog(db(), tables.path(), &w());
    EXPECT_EQ(dialog.satelliteList->count(), 2);
    dialog.filterEdit->setText(QStringLiteral("test 13"));
    // The filter "test 13" in lower case still matches the Testsat entry and hides the other one.
    EXPECT_TRUE(dialog.satelliteList->item(0)->isHidden()); // "Other 42.0E"
    EXPECT_FALSE(dialog.satelliteList->item(1)->isHidden());

    dialog.satelliteList->setCurrentRow(1);
    const QString preview = dialog.preview->toPlainText();
    EXPECT_TRUE(preview.startsWith(QStringLiteral("Спутник уже в списке: «Hot Bird 13E», позиция 13.0E\n"
                                                  "Новых транспондеров: 4\n"
                                                  "Уже в списке (та же поляризация, частота ±2 МГц): 0\n"
                                                  "Повторяются в файле списка: 1\n")))
        << preview.toStdString();
    EXPECT_TRUE(preview.contains(QStringLiteral("  строка 42: система передачи DVBT — не DVB-S и не DVB-S2")));
    EXPECT_TRUE(dialog.takeButton->isEnabled());
    dialog.takeButton->click();
    ASSERT_TRUE(dialog.chosen().has_value());
    // positionTenths 130 is the 13.0E position in tenths of a degree.
    EXPECT_EQ(dialog.chosen()->positionTenths, 130);

    // Opening a file replaces the installed tables with that file's satellites.
    dialog.openSourceFile(fixture("satellites.xml"));
    ASSERT_EQ(dialog.satelliteList->count(), 2);
    EXPECT_EQ(dialog.satelliteList->item(1)->text(), QStringLiteral("Westsat 30.0W  (30.0W)"));
    dialog.satelliteList->setCurrentRow(1);
    EXPECT_TRUE(dialog.preview->toPlainText().startsWith(
        QStringLiteral("Новый спутник «Westsat 30.0W», позиция 30.0W, без LNB")));
    // A broken file reports its line in the source label and keeps the list shown before.
    dialog.openSourceFile(fixture("broken.xml"));
    EXPECT_TRUE(dialog.sourceLabel->text().startsWith(QStringLiteral("Строка 5: ")))
        << dialog.sourceLabel->text().toStdString();
    EXPECT_EQ(dialog.satelliteList->count(), 2); // the list stays
}

TEST_F(SatelliteFromList, WithoutThePackageTheDialogSaysWhereTheListsComeFrom)
{
    QTemporaryDir empty;
    // The folder does not exist, so the list is empty, the label says where lists come from, and a
    // file can still be opened by hand.
    const QString missing = empty.filePath(QStringLiteral("dvb-s"));
    SatelliteListDialog dialog(db(), missing, &w());
    EXPECT_EQ(dialog.satelliteList->count(), 0);
    EXPECT_TRUE(dialog.sourceLabel->text().contains(QStringLiteral("пакет dtv-scan-tables")))
        << dialog.sourceLabel->text().toStdString();
    EXPECT_TRUE(dialog.openFileButton->isEnabled());
    dialog.openSourceFile(fixture("Testsat-13.0E"));
    EXPECT_EQ(dialog.satelliteList->count(), 1);
}

} // namespace
} // namespace editing

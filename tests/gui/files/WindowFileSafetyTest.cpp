// The window's side of a file that is damaged or a target that must not be
// written: a broken packed stream costs its section and is named in the
// window's language, a file refused as a whole is named in the message, and
// CSV and PDF never go over the open list or over what is not a regular file;
// an open never waits on a FIFO, and "Сохранить как..." never puts a backup
// over the file the list was opened from.
#include "MainWindowHarness.h"

#include "mainwindow/frame/MainToolbar.h"
#include "mainwindow/listtools/ListToolsMenu.h"

#include "FduBuilder.h"
#include "FduRecords.h"
#include "WaitingFifo.h"
#include "fdu/FduFormat.h"

#include <QFile>
#include <QFileInfo>

#include <gtest/gtest.h>

#include <sys/stat.h>

namespace id = fdu::format::Id;
using fdutest::FduBuilder;
using fdutest::FixtureSection;
using fdutest::recordData;

namespace {

// Three sections; the transponders' packed stream is broken.
QByteArray brokenStreamList()
{
    // One transponder record in a section marked packed, whose stored bytes replace the packed
    // data so that unpacking fails.
    FixtureSection transponders{id::Transponders, recordData(1, {fdutest::transponderRecord(11000, 27500, 0)})};
    transponders.packed = true;
    transponders.stored = QByteArray("\x78\xDA\xFF\xFF\xFF\xFF not deflate");
    // Version and satellites are plain sections and still load around the broken one.
    return FduBuilder()
        .plain(id::Version, QByteArray("T1 broken", 10))
        .plain(id::Satellites, recordData(1, {fdutest::satelliteRecord("Astra")}))
        .section(transponders)
        .build();
}

} // namespace

TEST(WindowFileSafety, ABrokenPackedStreamCostsItsSectionAndIsNamedInTheWindowLanguage)
{
    const struct {
        QLocale locale;
        QString message;
    } cases[] = {
        {QLocale(QLocale::Russian, QLocale::Russia),
         QStringLiteral("1 из 3 секций повреждена и не загружена: транспондеры. При сохранении список будет записан "
                        "без неё.")},
        {QLocale(QLocale::English, QLocale::UnitedKingdom),
         QStringLiteral("1 of 3 sections is damaged and was not loaded: transponders. A save writes the list without "
                        "it.")},
    };
    // Each locale gets its own harness, because the locale has to be set before the window starts.
    for (const auto& c : cases) {
        MainWindowHarness harness;
        // The message language follows the system locale the harness gives the window.
        harness.systemLocale = c.locale;
        const QString path = fdutest::writeFile(harness.path(QStringLiteral(".")), QStringLiteral("broken.fdu"),
                                                brokenStreamList());
        TfrmMain& w = harness.start({path});
        ASSERT_TRUE(w.isFileOpen());
        // The satellites section still loads its one record; only the transponders are lost.
        EXPECT_EQ(harness.dm().SatelliteTable.totalCount(), 1);
        // Exactly one message, counting the damaged sections against all sections and naming the
        // lost one.
        EXPECT_EQ(harness.dialogs->messages, QStringList{c.message});

        const QByteArray original = fdutest::readFile(path);
        ui(w).TBXToolbar3()->SaveItem->trigger(); // declined: no answer queued
        EXPECT_EQ(harness.dialogs->saveOverDamagedQuestions.size(), 1) << "the first save over it asks";
        // The declined save leaves the file on disk byte for byte as it was.
        EXPECT_EQ(fdutest::readFile(path), original);
    }
}

TEST(WindowFileSafety, AFileRefusedAsAWholeIsNamedInTheMessage)
{
    // A minimal image holding only a version section.
    QByteArray image = FduBuilder().plain(id::Version, QByteArray("T1", 3)).build();
    image[1024 + 3] = 0x00; // the directory's id loses its family byte
    const struct {
        QLocale locale;
        QString format;
    } cases[] = {
        {QLocale(QLocale::Russian, QLocale::Russia),
         QStringLiteral("Не удалось открыть файл %1: Неверный формат файла FDU")},
        {QLocale(QLocale::English, QLocale::UnitedKingdom), QStringLiteral("Cannot open file %1: Invalid FDU format")},
    };
    for (const auto& c : cases) {
        MainWindowHarness harness;
        harness.systemLocale = c.locale;
        const QString path = fdutest::writeFile(harness.path(QStringLiteral(".")), QStringLiteral("refused.fdu"),
                                                image);
        harness.start({path});
        EXPECT_FALSE(harness.window().isFileOpen());
        // The refusal names the full path in place of %1.
        EXPECT_EQ(harness.dialogs->messages, QStringList{c.format.arg(path)});
    }
}

TEST(WindowFileSafety, CsvAndPdfNeverGoOverTheOpenListOrWhatIsNotAFile)
{
    MainWindowHarness harness;
    // The open list, a symlink to it and a named pipe: three targets an export must not write
    // over.
    const QString list = harness.demoCopy();
    const QString link = harness.path(QStringLiteral("link.fdu"));
    ASSERT_TRUE(QFile::link(list, link));
    const QString fifo = harness.path(QStringLiteral("pipe"));
    // mkfifo returns 0 on success; the pipe is readable and writable by the owner only.
    ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    harness.start({list});
    const QByteArray original = fdutest::readFile(list);
    ListToolsMenu& menu = *ui(harness.window()).ListToolsSubmenu();

    // CSV over the list itself and PDF over a link to it are both refused as the list's source;
    // either export onto the pipe is refused as not a regular file.
    const struct {
        QAction* command;
        QString target;
        QString message;
    } cases[] = {
        {menu.ExportCsvItem, list, QStringLiteral("Не удалось создать файл %1: из этого файла прочитан список")},
        {menu.PdfItem, link, QStringLiteral("Не удалось создать файл %1: из этого файла прочитан список")},
        {menu.ExportCsvItem, fifo, QStringLiteral("Не удалось создать файл %1: это не обычный файл")},
        {menu.PdfItem, fifo, QStringLiteral("Не удалось создать файл %1: это не обычный файл")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.target.toStdString());
        // Cleared per case so each case expects exactly its own message.
        harness.dialogs->messages.clear();
        // The export dialog answers with this case's target.
        harness.dialogs->exportAnswers.push_back(c.target);
        c.command->trigger();
        EXPECT_EQ(harness.dialogs->messages, QStringList{c.message.arg(c.target)});
        // After every case the list's bytes are unchanged, the link is still a link and the pipe
        // is still a pipe rather than a written file.
        EXPECT_EQ(fdutest::readFile(list), original);
        EXPECT_TRUE(QFileInfo(link).isSymLink());
        struct stat st {};
        EXPECT_TRUE(::stat(QFile::encodeName(fifo).constData(), &st) == 0 && S_ISFIFO(st.st_mode));
    }
}

TEST(WindowFileSafety, OpeningWhatIsNotARegularFileIsRefusedWithoutWaiting)
{
    MainWindowHarness harness;
    // Opening a FIFO for reading blocks until a writer opens it, so the refusal has to come before
    // any read.
    const fdutest::WaitingFifo fifo(harness.path(QStringLiteral("pipe.fdu")));
    ASSERT_TRUE(fifo.made());
    harness.dialogs->openAnswers.push_back(fifo.path());
    TfrmMain& w = harness.start();
    ui(w).TBXToolbar3()->TBXItem1->trigger();
    EXPECT_FALSE(w.isFileOpen());
    EXPECT_EQ(harness.dialogs->messages,
              QStringList{QStringLiteral("Не удалось открыть файл %1: это не обычный файл").arg(fifo.path())});
}

TEST(WindowFileSafety, SaveAsNeverPutsTheBackupOverTheOpenList)
{
    MainWindowHarness harness;
    // The list is opened from "list.fdu.bak" and saved as "list.fdu"; the backup made of the
    // target would take the opened file's name, so that backup must be skipped.
    const QString opened = harness.demoCopy(QStringLiteral("list.fdu.bak"));
    const QString target = harness.path(QStringLiteral("list.fdu"));
    // The target already exists, so Save As has something to back up.
    QFile::copy(opened, target);
    const QByteArray original = fdutest::readFile(opened);
    harness.start({opened});
    harness.dialogs->saveAnswers.push_back(target);
    ui(harness.window()).TBXToolbar3()->SaveAsItem->trigger();
    // The opened file is left untouched.
    EXPECT_EQ(fdutest::readFile(opened), original);
    EXPECT_EQ(harness.dialogs->messages,
              QStringList{QStringLiteral("Резервная копия %1 не сделана: %2 — файл, из которого составлен список, он "
                                         "оставлен как есть")
                              .arg(target, opened)});
    // Skipping the backup does not stop the save itself.
    EXPECT_TRUE(harness.window().windowTitle().contains(target)) << "the list was saved there";
}

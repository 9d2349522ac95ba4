// A list with timers whose channel is not in it: the save leaves them out of the
// file, so the first save that does asks first, in the window's language, and a
// declined question writes nothing.
#include "MainWindowHarness.h"

#include "mainwindow/frame/MainToolbar.h"

#include "FduBuilder.h"
#include "FduRecords.h"
#include "fdu/ByteView.h"
#include "fdu/FduFormat.h"

#include <QFile>

#include <gtest/gtest.h>

namespace id = fdu::format::Id;
using fdutest::FduBuilder;
using fdutest::recordData;

namespace {

// One TV channel; timers 2 and 4 name channel numbers the list does not have.
QByteArray listWithLostTimers()
{
    // Four timers: the first and third keep the default service number, the second and fourth use
    // 3 and 8, the ones the question lists as without a channel.
    return FduBuilder()
        .plain(id::TvServices, recordData(1, {fdutest::serviceRecord({.svcId = 5})}))
        .plain(id::Timers, recordData(4, {fdutest::timerRecord({}), fdutest::timerRecord({.serviceNumber = 3}),
                                          fdutest::timerRecord({.startHour = 7, .endHour = 8}),
                                          fdutest::timerRecord({.serviceNumber = 8})}))
        .fileSize(65536)
        .build();
}

// Writes the bytes and returns the path; a failed write is reported but does not end the test.
QString written(const QString& path, const QByteArray& bytes)
{
    QFile f(path);
    EXPECT_TRUE(f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size()) << path.toStdString();
    return path;
}

QByteArray readAll(const QString& path)
{
    QFile f(path);
    // A file that can't be opened reads as an empty array.
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

int timersIn(const QString& path)
{
    // The number of timers in the saved file, read as the first 16-bit value of its timers
    // section.
    return fdu::ByteView(fdutest::savedSection(readAll(path), id::Timers)).u16(0);
}

} // namespace

TEST(WindowLeftOutTimers, TheFirstSaveThatLeavesThemOutAsksAndADeclinedOneWritesNothing)
{
    MainWindowHarness harness;
    const QString path = written(harness.path(QStringLiteral("timers.fdu")), listWithLostTimers());
    const QByteArray original = readAll(path);
    TfrmMain& w = harness.start({path});
    ASSERT_TRUE(w.isFileOpen());
    MainToolbar& bar = *ui(w).TBXToolbar3();

    bar.SaveItem->trigger(); // declined (no answer queued)
    EXPECT_EQ(harness.dialogs->saveOverDamagedQuestions,
              QStringList{"2 таймера без канала из списка не попадут в файл (№ 2, 4). Записать?"});
    EXPECT_EQ(readAll(path), original);

    // The next question is accepted, so this save writes.
    harness.dialogs->saveOverDamagedAnswers.push_back(true);
    bar.SaveItem->trigger();
    EXPECT_EQ(harness.dialogs->saveOverDamagedQuestions.size(), 2);
    // Of the four timers, the two without a channel are dropped, leaving two in the file.
    EXPECT_EQ(timersIn(path), 2);

    // Once the timers without a channel are gone, a further save has nothing to leave out and asks
    // nothing.
    bar.SaveItem->trigger();
    EXPECT_EQ(harness.dialogs->saveOverDamagedQuestions.size(), 2) << "asked once for what it leaves out";
    // No error was reported along the way; the join prints any that were.
    EXPECT_TRUE(harness.dialogs->errors.isEmpty()) << harness.dialogs->errors.join('\n').toStdString();
}

TEST(WindowLeftOutTimers, TheQuestionSpeaksTheLanguageOfTheWindow)
{
    MainWindowHarness harness;
    // English, so the question comes in English.
    harness.systemLocale = QLocale(QLocale::English, QLocale::UnitedKingdom);
    const QString path = written(harness.path(QStringLiteral("timers.fdu")), listWithLostTimers());
    TfrmMain& w = harness.start({path});
    ui(w).TBXToolbar3()->SaveItem->trigger();
    EXPECT_EQ(harness.dialogs->saveOverDamagedQuestions,
              QStringList{"2 timers without a channel of the list are left out of the file (nos. 2, 4). Write it?"});
}

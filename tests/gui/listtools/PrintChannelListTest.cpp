// The channel list out of the window: CSV (the same bytes as `fdutool export`),
// PDF and print (a table per satellite, page headers, "n / N"), checked with the
// poppler tools: page count, the text of each page, pages that are not blank.
#include "EditingFixture.h"

#include "SmallChannelList.h"
#include "mainwindow/listtools/ChannelListPrinter.h"
#include "mainwindow/listtools/ListToolsMenu.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QProcess>
#include <QRegularExpression>

using namespace editing;

namespace {

// The poppler tools that read the PDF back.
struct ProgramRun {
    // -1 stays the code when the program did not finish in time, or did not run at all.
    int exitCode = -1;
    QString out;
};

ProgramRun runProgram(const QString& program, const QStringList& args)
{
    QProcess p;
    p.start(program, args);
    // Waits up to 60000 ms, that is 60 s. On a timeout or a failed start it returns the default
    // run with code -1.
    if (!p.waitForFinished(60000))
        return {};
    return {p.exitCode(), QString::fromUtf8(p.readAllStandardOutput())};
}

int pdfPages(const QString& pdf)
{
    const ProgramRun info = runProgram(QStringLiteral("pdfinfo"), {pdf});
    EXPECT_EQ(info.exitCode, 0) << "pdfinfo (poppler-utils) failed on " << pdf.toStdString();
    // Reads the count from the "Pages: N" line of pdfinfo's output; -1 when there is no such line.
    const QRegularExpressionMatch m = QRegularExpression(QStringLiteral("Pages:\\s+(\\d+)")).match(info.out);
    return m.hasMatch() ? m.captured(1).toInt() : -1;
}

// The text of each page, in reading order.
QStringList pageTexts(const QString& pdf)
{
    // -layout keeps the columns on their lines, and "-" sends the text to standard output.
    const ProgramRun text = runProgram(QStringLiteral("pdftotext"),
                                       {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
    EXPECT_EQ(text.exitCode, 0);
    // pdftotext ends every page with a form feed. The piece after the last one is blank and is
    // dropped, so the list has one entry per page.
    QStringList pages = text.out.split(QLatin1Char('\f'));
    if (!pages.isEmpty() && pages.last().trimmed().isEmpty())
        pages.removeLast();
    return pages;
}

// Renders every page and counts those that are not blank.
int inkedPages(const QString& pdf, const QString& dir)
{
    // pdftoppm writes one PNG per page under this prefix, which the file filter below picks up.
    const QString prefix = QDir(dir).filePath(QStringLiteral("page"));
    // 50 dpi is enough to tell an inked page from a blank one.
    EXPECT_EQ(runProgram(QStringLiteral("pdftoppm"),
                         {QStringLiteral("-r"), QStringLiteral("50"), QStringLiteral("-png"), pdf, prefix})
                  .exitCode,
              0);
    int inked = 0;
    const QStringList images = QDir(dir).entryList({QStringLiteral("page*.png")}, QDir::Files, QDir::Name);
    for (const QString& name : images) {
        const QImage page(QDir(dir).filePath(name));
        int dark = 0;
        for (int y = 0; y < page.height(); ++y)
            for (int x = 0; x < page.width(); ++x)
                dark += qGray(page.pixel(x, y)) < 128;
        // A page counts as inked only with more than 20 dark pixels, so a few stray pixels do not
        // make a page count.
        inked += dark > 20;
    }
    return inked;
}

// "n / N" at the foot (the text tool may drop the blanks around the slash).
QRegularExpression pageNumber(int n, int count)
{
    // Matches "n / N" at the end of the page text, after trailing blanks. The leading (^|\s) keeps
    // n=2 from matching "12 / 6".
    return QRegularExpression(QStringLiteral("(^|\\s)%1\\s*/\\s*%2\\s*$").arg(n).arg(count));
}

QByteArray readAll(const QString& path)
{
    QFile f(path);
    // Gives an empty array when the file cannot be opened, so a missing file fails the comparison
    // instead of the test run.
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// One satellite with more channels than a page holds, and a small one.
QByteArray longListJson(int channels)
{
    QJsonArray services;
    for (int i = 0; i < channels; ++i)
        services.append(QJsonObject{{"Code", i},
                                    {"TypCh", 1},
                                    {"Name", QStringLiteral("Channel %1").arg(i + 1, 3, 10, QLatin1Char('0'))},
                                    {"SvcId", 100 + i},
                                    {"TpIdx", 0},
                                    {"SatIdx", 0}});
    // One more channel, Code = `channels`, alone on the second satellite and its transponder.
    services.append(QJsonObject{
        {"Code", channels}, {"TypCh", 0}, {"Name", "Lonely Radio"}, {"SvcId", 9}, {"TpIdx", 1}, {"SatIdx", 1}});
    const QJsonObject list{
        {"version", "T1 long"},
        {"satellites", QJsonArray{QJsonObject{{"Code", 0}, {"Name", "Big Sat"}, {"Lnb_Index", 255}},
                                  QJsonObject{{"Code", 1}, {"Name", "Small Sat"}, {"Lnb_Index", 255}}}},
        {"transponders", QJsonArray{QJsonObject{{"Code", 0}, {"Freq", 11000}, {"Sr", 27500}, {"SatIdx", 0}},
                                    QJsonObject{{"Code", 1}, {"Freq", 12000}, {"Sr", 27500}, {"SatIdx", 1}}}},
        {"services", services}};
    return QJsonDocument(list).toJson();
}

class ListOutput : public ::testing::Test {
protected:
    TfrmMain& open(const QString& path)
    {
        // Starts the window with the list as its argument and returns it after checking that a
        // file is open.
        harness.start({path});
        EXPECT_TRUE(harness.window().isFileOpen());
        return harness.window();
    }
    // Runs "Экспорт в CSV..." into `name`; what the window wrote, and what
    // `fdutool export` writes for `list`.
    std::pair<QByteArray, QByteArray> exportCsv(const QString& name, const QString& list)
    {
        const QString csv = harness.path(name);
        harness.dialogs->exportAnswers.push_back(csv);
        // The export takes its target from the answer queued just above.
        ui(harness.window()).ListToolsSubmenu()->ExportCsvItem->trigger();
        // fdutool writes the same export to standard output, which is compared byte for byte with
        // the window's file.
        const fdutest::ToolRun tool = fdutest::fdutool(
            {QStringLiteral("export"), list, QStringLiteral("--csv"), QStringLiteral("-")});
        EXPECT_EQ(tool.exitCode, 0) << tool.err.toStdString();
        return {readAll(csv), tool.out.toUtf8()};
    }
    // Runs "Сохранить в PDF..." into `name`; the path written.
    QString savePdf(const QString& name)
    {
        const QString pdf = harness.path(name);
        harness.dialogs->exportAnswers.push_back(pdf);
        ui(harness.window()).ListToolsSubmenu()->PdfItem->trigger();
        return pdf;
    }
    QString pagesDir(const QString& name)
    {
        const QString dir = harness.path(name);
        // Creates the directory that pdftoppm writes its page images into.
        QDir().mkpath(dir);
        return dir;
    }

    MainWindowHarness harness;
};

} // namespace

TEST_F(ListOutput, CsvFromTheWindowIsWhatFdutoolExportWrites)
{
    const QString demo = harness.demoCopy();
    open(demo);
    const auto [written, byTool] = exportCsv(QStringLiteral("demo.csv"), demo);
    EXPECT_EQ(written, byTool);
    // The header row, ended by CRLF like every other row.
    EXPECT_TRUE(written.startsWith("N,Name,Type,Satellite,Frequency,Polarisation,Symbol rate,SvcId,"
                                   "Favourite groups,Flags\r\n"));
    // One CRLF per channel plus one for the header.
    EXPECT_EQ(written.count("\r\n"), harness.dm().ServiceTable.totalCount() + 1);
    EXPECT_TRUE(harness.dialogs->messages.isEmpty()) << harness.dialogs->messages.join('\n').toStdString();
}

TEST_F(ListOutput, NamesThatLookLikeFormulasLeaveTheWindowAndFdutoolInert)
{
    QByteArray json = smallChannelListJson();
    // Two names are replaced with text that starts with '=' and '@'.
    json.replace(R"("Name": "Amos Two")", R"("Name": "=cmd|' /C calc'!A0")");
    json.replace(R"("Name": "Astra")", R"x("Name": "@SUM(1+1)")x");
    const QString list = harness.buildFdu(QStringLiteral("formulas.fdu"), json);
    open(list);
    const auto [written, byTool] = exportCsv(QStringLiteral("formulas.csv"), list);
    EXPECT_EQ(written, byTool);
    // Both outputs must write these names with a leading apostrophe, the same way byte for byte.
    EXPECT_TRUE(written.contains("\r\n2,'=cmd|' /C calc'!A0,TV,Amos,11100,")) << written.constData();
    EXPECT_TRUE(written.contains(",TV,'@SUM(1+1),12100,")) << written.constData();
}

TEST_F(ListOutput, AnUnwritableTargetIsReportedAndNothingIsLeftBehind)
{
    open(harness.buildFdu(QStringLiteral("small.fdu"), smallChannelListJson()));
    for (QAction* item :
         {ui(harness.window()).ListToolsSubmenu()->ExportCsvItem, ui(harness.window()).ListToolsSubmenu()->PdfItem}) {
        // The target lies in directories that do not exist, so the write fails for both the CSV
        // and the PDF item.
        const QString target = harness.path(QStringLiteral("no/such/dir/out"));
        harness.dialogs->exportAnswers.push_back(target);
        const qsizetype before = harness.dialogs->messages.size();
        item->trigger();
        // Each failure adds exactly one message, and no file is left at the target.
        ASSERT_EQ(harness.dialogs->messages.size(), before + 1) << item->objectName().toStdString();
        EXPECT_TRUE(harness.dialogs->messages.last().startsWith(QStringLiteral("Не удалось записать файл")));
        EXPECT_FALSE(QFile::exists(target));
    }
}

TEST_F(ListOutput, ThePdfOfTheDemoListHasAPagePerSatelliteWithHeadersAndNumbers)
{
    TfrmMain& w = open(harness.demoCopy());
    const QString pdf = savePdf(QStringLiteral("demo.pdf"));

    // Six satellites, none with more channels than a page holds.
    const ChannelListPrinter printer(harness.dm(), QStringLiteral("demo.fdu"));
    // The demo list gives six sections; with none longer than a page, the PDF has six pages.
    ASSERT_EQ(printer.sections().size(), 6u);
    EXPECT_EQ(pdfPages(pdf), 6);
    const QStringList pages = pageTexts(pdf);
    ASSERT_EQ(pages.size(), 6);
    for (int i = 0; i < 6; ++i) {
        EXPECT_TRUE(pages[i].contains(QStringLiteral("demo.fdu"))) << i;
        EXPECT_TRUE(pages[i].contains(printer.sections()[size_t(i)].satellite)) << i;
        EXPECT_TRUE(pages[i].contains(pageNumber(i + 1, 6))) << pages[i].toStdString();
        EXPECT_TRUE(pages[i].contains(QStringLiteral("Название"))) << i;
        // Every row of a section appears on its satellite's page.
        for (const auto* row : printer.sections()[size_t(i)].rows)
            EXPECT_TRUE(pages[i].contains(row->fields[dm::ops::CsvExport::Name]))
                << row->fields[dm::ops::CsvExport::Name].toStdString() << " on page " << i + 1;
    }
    EXPECT_EQ(inkedPages(pdf, pagesDir(QStringLiteral("demo-pages"))), 6);
    EXPECT_TRUE(harness.dialogs->messages.isEmpty()) << harness.dialogs->messages.join('\n').toStdString();
    Q_UNUSED(w);
}

TEST_F(ListOutput, ASatelliteLongerThanAPageGoesOnOverSeveralPages)
{
    constexpr int Channels = 150;
    open(harness.buildFdu(QStringLiteral("long.fdu"), longListJson(Channels)));
    const QString pdf = savePdf(QStringLiteral("long.pdf"));

    const QStringList pages = pageTexts(pdf);
    const int count = int(pages.size());
    // At least two pages for the 150 channels of the big satellite, plus one page of its own for
    // the small one.
    ASSERT_GE(count, 3); // the big satellite needs more than one page, the small one its own
    EXPECT_EQ(pdfPages(pdf), count);
    EXPECT_EQ(inkedPages(pdf, pagesDir(QStringLiteral("long-pages"))), count);
    int next = 1; // every channel once, in list order, none lost at a page break
    for (int i = 0; i < count; ++i) {
        EXPECT_TRUE(pages[i].contains(pageNumber(i + 1, count))) << pages[i].toStdString();
        const bool last = i == count - 1;
        // Every page but the last belongs to the big satellite; the last belongs to the small one.
        EXPECT_TRUE(pages[i].contains(last ? QStringLiteral("Small Sat") : QStringLiteral("Big Sat"))) << i;
        for (const QString& line : pages[i].split('\n')) {
            const QRegularExpressionMatch m = QRegularExpression(QStringLiteral("Channel (\\d{3})")).match(line);
            if (m.hasMatch()) {
                EXPECT_EQ(m.captured(1).toInt(), next++) << "page " << i + 1;
            }
        }
    }
    // 151 means all 150 channels were read once and in order.
    EXPECT_EQ(next, Channels + 1);
    EXPECT_TRUE(pages.last().contains(QStringLiteral("Lonely Radio")));
}

TEST_F(ListOutput, PrintGoesToThePrinterTheUserChoseAndNowhereWhenCancelled)
{
    open(harness.buildFdu(QStringLiteral("small.fdu"), smallChannelListJson()));
    QAction* print = ui(harness.window()).ListToolsSubmenu()->PrintItem;
    // The chosen printer writes to this file, so the printed pages can be read back.
    harness.dialogs->printToFile = harness.path(QStringLiteral("printed.pdf"));

    // Refusing the printer dialog asks once and writes nothing.
    harness.dialogs->acceptPrinter = false;
    print->trigger();
    EXPECT_EQ(harness.dialogs->printerQuestions, 1);
    EXPECT_FALSE(QFile::exists(harness.dialogs->printToFile));

    // The printer the user picks prints to a file here; three satellites have channels.
    harness.dialogs->acceptPrinter = true;
    print->trigger();
    EXPECT_EQ(harness.dialogs->printerQuestions, 2);
    // One page for each of the three satellites that have channels.
    EXPECT_EQ(pdfPages(harness.dialogs->printToFile), 3);
    const QStringList pages = pageTexts(harness.dialogs->printToFile);
    ASSERT_EQ(pages.size(), 3);
    EXPECT_TRUE(pages[0].contains(QStringLiteral("Astra")) && pages[0].contains(QStringLiteral("Astra TV")));
    EXPECT_TRUE(pages[1].contains(QStringLiteral("Hotbird")) && pages[1].contains(QStringLiteral("Hotbird Radio")));
    EXPECT_TRUE(pages[2].contains(QStringLiteral("Amos")) && pages[2].contains(QStringLiteral("Первый")));
    EXPECT_TRUE(harness.dialogs->messages.isEmpty()) << harness.dialogs->messages.join('\n').toStdString();
}

TEST(ChannelListPages, EverySectionStartsAPageAndAnEmptyListStillHasOne)
{
    dm::ops::CsvExport::Row row;
    // Every row points to the same object, because paginate looks only at how many rows each
    // section has.
    ChannelListPrinter::Section a{QStringLiteral("A"), std::vector<const dm::ops::CsvExport::Row*>(5, &row)};
    ChannelListPrinter::Section b{QStringLiteral("B"), std::vector<const dm::ops::CsvExport::Row*>(2, &row)};
    struct Case {
        std::vector<ChannelListPrinter::Section> sections;
        int rowsPerPage;
        std::vector<std::tuple<int, int, int>> pages; // section, first row, rows
    };
    // With 5 rows per page, A's 5 rows fill one page and B's 2 rows start another. With 2 per
    // page, A splits at rows 0, 2 and 4 (2, 2 and 1 rows) before B's page. No sections still gives
    // one page, with section −1 and no rows.
    const Case cases[] = {
        {{a, b}, 5, {{0, 0, 5}, {1, 0, 2}}},
        {{a, b}, 2, {{0, 0, 2}, {0, 2, 2}, {0, 4, 1}, {1, 0, 2}}},
        {{}, 40, {{-1, 0, 0}}},
    };
    for (const Case& c : cases) {
        std::vector<std::tuple<int, int, int>> pages;
        for (const ChannelListPrinter::Page& p : ChannelListPrinter::paginate(c.sections, c.rowsPerPage))
            pages.emplace_back(p.section, p.firstRow, p.rowCount);
        EXPECT_EQ(pages, c.pages) << c.rowsPerPage;
    }
}

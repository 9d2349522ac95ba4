// The two readers of transponder lists on files written for the tests, on
// malformed input, on a file far too large, and on every installed scan table.
#include "TestData.h"
#include "WaitingFifo.h"

#include "scantables/Dvbv5Reader.h"
#include "scantables/InstalledTables.h"
#include "scantables/SatellitesXmlReader.h"
#include "scantables/SourceFile.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using scan::Polarisation;

namespace {

// Resolves a file under the test data's scantables folder.
QString fixture(const char* name)
{
    return fdutest::testDataPath(QStringLiteral("scantables/") + QLatin1String(name));
}

// line is the source line the entry came from.
struct Expected {
    int line;
    const char* system;
    qint64 kHz;
    qint64 symbolRate;
    Polarisation polarisation;
    bool streamSelection;
};

// Compares element by element in order, after the sizes match. Entries whose delivery system
// starts with DVBS, which covers DVBS2, also have polarisation and needsStreamSelection checked,
// so the DVBT entry's values for those are ignored.
void expectTransponders(const std::vector<scan::ScanTransponder>& got, std::initializer_list<Expected> want)
{
    ASSERT_EQ(got.size(), want.size());
    size_t i = 0;
    for (const Expected& e : want) {
        SCOPED_TRACE(e.line);
        const scan::ScanTransponder& t = got[i++];
        EXPECT_EQ(t.line, e.line);
        EXPECT_EQ(t.deliverySystem.toStdString(), e.system);
        EXPECT_EQ(t.frequencyKhz, e.kHz);
        EXPECT_EQ(t.symbolRate, e.symbolRate);
        if (t.deliverySystem.startsWith(QLatin1String("DVBS"))) {
            EXPECT_EQ(t.polarisation, e.polarisation);
            EXPECT_EQ(t.needsStreamSelection, e.streamSelection);
        }
    }
}

} // namespace

TEST(ScanReaders, ScanTableKeepsEveryBlockWithItsLineAndValues)
{
    // The file is read as a scan table, and the satellite's name and position 130 come from the
    // file name ending in 13.0E.
    const scan::ScanFile file = scan::readSourceFile(fixture("Testsat-13.0E"));
    ASSERT_TRUE(file.ok()) << file.error.toStdString();
    ASSERT_TRUE(file.isScanTable);
    ASSERT_EQ(file.satellites.size(), 1u);
    const scan::ScanSatellite& sat = file.satellites.front();
    EXPECT_EQ(sat.name.toStdString(), "Testsat 13.0E");
    EXPECT_EQ(sat.positionTenths, 130);
    // The reader keeps every block, even values the receiver's fields cannot hold, such as 12207
    // kHz or 70000000 symbols, and a DVBT block with zero frequency and rate.
    expectTransponders(sat.transponders, {
                                             {4, "DVBS", 10719000, 27500000, Polarisation::Vertical, false},
                                             {13, "DVBS2", 11719500, 29899500, Polarisation::Horizontal, false},
                                             {23, "DVBS", 12015000, 27500000, Polarisation::Left, false},
                                             {28, "DVBS", 12034000, 27500000, Polarisation::Right, false},
                                             {35, "DVBS2", 11262000, 30000000, Polarisation::Vertical, true},
                                             {42, "DVBT", 0, 0, Polarisation::Vertical, false},
                                             {48, "DVBS", 12207, 27500000, Polarisation::Vertical, false},
                                             {55, "DVBS", 12303000, 70000000, Polarisation::Horizontal, false},
                                             {62, "DVBS", 10719400, 27500000, Polarisation::Vertical, false},
                                         });
}

TEST(ScanReaders, MalformedScanTablesAreRefusedWithTheirLine)
{
    const struct {
        const char* text;
        const char* error;
    } cases[] = {
        {"FREQUENCY = 10719000\n", "Line 1: a key before the first [BLOCK]"},
        {"[CHANNEL]\n DELIVERY_SYSTEM = DVBS\n FREQUENCY = 10719000\n POLARIZATION = VERTICAL\n",
         "Line 1: the block has no SYMBOL_RATE"},
        {"# c\n[CHANNEL]\n FREQUENCY = 10719000\n", "Line 2: the block has no DELIVERY_SYSTEM"},
        {"[CHANNEL]\n DELIVERY_SYSTEM = DVBS\n FREQUENCY = 10,719 GHz\n POLARIZATION = VERTICAL\n SYMBOL_RATE = 1\n",
         "Line 3: FREQUENCY is not a whole number of kHz"},
        {"[CHANNEL]\n DELIVERY_SYSTEM = DVBS\n FREQUENCY = -10719000\n POLARIZATION = VERTICAL\n SYMBOL_RATE = 1\n",
         "Line 3: FREQUENCY is not"},
        {"[CHANNEL]\n DELIVERY_SYSTEM = DVBS\n FREQUENCY = 99999999999999\n POLARIZATION = V\n SYMBOL_RATE = 1\n",
         "Line 3: FREQUENCY is not"},
        {"[CHANNEL]\n DELIVERY_SYSTEM = DVBS\n FREQUENCY = 1\n POLARIZATION = V\n SYMBOL_RATE = 1\n",
         "Line 4: POLARIZATION is not VERTICAL, HORIZONTAL, LEFT or RIGHT"},
        {"[CHANNEL]\n DELIVERY_SYSTEM = DVBS\n DELIVERY_SYSTEM = DVBS2\n", "Line 3: a key given twice in one block"},
        {"[CHANNEL\n", "Line 1: a block name must end with ]"},
        {"[CHANNEL]\n just words\n", "Line 2: expected [BLOCK], KEY = VALUE or a comment"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        const scan::ScanFile file = scan::readDvbv5(c.text, QStringLiteral("x"));
        EXPECT_TRUE(file.error.startsWith(QLatin1String(c.error))) << file.error.toStdString();
        // Any error leaves no satellites, so no half-read table is used.
        EXPECT_TRUE(file.satellites.empty());
    }
}

TEST(ScanReaders, AnEmptyScanTableHasNoTransponders)
{
    // A table holding only a comment and a blank line is still valid: one satellite with no
    // transponders.
    const scan::ScanFile file = scan::readDvbv5("# nothing yet\n\n", QStringLiteral("Empty"));
    ASSERT_TRUE(file.ok());
    ASSERT_EQ(file.satellites.size(), 1u);
    EXPECT_TRUE(file.satellites.front().transponders.empty());
}

TEST(ScanReaders, SatellitesXmlGivesEverySatelliteWithPositionAndTransponders)
{
    // The XML list is not a scan table. Positions are tenths of a degree with west negative, so
    // 30.0W gives -300, and each transponder's line is its element's line.
    const scan::ScanFile file = scan::readSourceFile(fixture("satellites.xml"));
    ASSERT_TRUE(file.ok()) << file.error.toStdString();
    EXPECT_FALSE(file.isScanTable);
    ASSERT_EQ(file.satellites.size(), 2u);
    EXPECT_EQ(file.satellites[0].name.toStdString(), "Testsat 13.0E");
    EXPECT_EQ(file.satellites[0].positionTenths, 130);
    expectTransponders(file.satellites[0].transponders,
                       {
                           {5, "DVBS", 10719000, 27500000, Polarisation::Vertical, false},
                           {6, "DVBS2", 11000000, 27500000, Polarisation::Horizontal, false},
                           {7, "DVBS", 11100000, 22000000, Polarisation::Left, false},
                       });
    EXPECT_EQ(file.satellites[1].name.toStdString(), "Westsat 30.0W");
    EXPECT_EQ(file.satellites[1].positionTenths, -300);
    expectTransponders(file.satellites[1].transponders,
                       {
                           {10, "DVBS2", 11050000, 30000000, Polarisation::Right, false},
                           {11, "DVBS2", 11150000, 30000000, Polarisation::Vertical, true},
                           {12, "DVBS", 12100000, 27500000, Polarisation::Horizontal, false},
                       });
}

TEST(ScanReaders, MalformedSatellitesXmlIsRefusedWithItsLine)
{
    // broken.xml is refused at its fifth line with nothing kept.
    const scan::ScanFile broken = scan::readSourceFile(fixture("broken.xml"));
    EXPECT_TRUE(broken.error.startsWith(QLatin1String("Line 5: "))) << broken.error.toStdString();
    EXPECT_TRUE(broken.satellites.empty());

    const struct {
        const char* text;
        const char* error;
    } cases[] = {
        {"<channels/>", "Line 1: the document is not a <satellites> list"},
        {"<satellites>\n<sat name=\"A\"/>\n</satellites>", "Line 2: attribute position missing"},
        {"<satellites>\n<sat name=\"A\" position=\"13E\"/>\n</satellites>", "Line 2: attribute position missing"},
        {"<satellites>\n<sat name=\"A\" position=\"130\">\n<transponder frequency=\"1\" polarization=\"0\"/>\n"
         "</sat>\n</satellites>",
         "Line 3: attribute symbol_rate missing"},
        {"<satellites>\n<sat name=\"A\" position=\"130\">\n<transponder frequency=\"-1\" symbol_rate=\"1\" "
         "polarization=\"0\"/>\n</sat>\n</satellites>",
         "Line 3: attribute frequency missing"},
        {"<satellites>\n<sat name=\"A\" position=\"130\">\n<transponder frequency=\"1\" symbol_rate=\"1\" "
         "polarization=\"4\"/>\n</sat>\n</satellites>",
         "Line 3: polarization is not 0, 1, 2 or 3"},
        {"<satellites>\n<sat name=\"A\" position=\"130\">\n<channel/>\n</sat>\n</satellites>",
         "Line 3: expected <transponder>"},
        {"<satellites>\n<lnb/>\n</satellites>", "Line 2: expected <sat>"},
        {"<satellites>\n</satellites>\n<satellites/>", "Line 3: "},
        {"", "Line 1: "},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        const scan::ScanFile file = scan::readSatellitesXml(c.text);
        EXPECT_TRUE(file.error.startsWith(QLatin1String(c.error))) << file.error.toStdString();
        EXPECT_TRUE(file.satellites.empty());
    }
}

TEST(ScanReaders, AFileOfTenMegabytesIsRefusedUnread)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("Huge-13.0E"));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    const QByteArray block = "[CHANNEL]\n\tDELIVERY_SYSTEM = DVBS\n\tFREQUENCY = 10719000\n"
                             "\tPOLARIZATION = VERTICAL\n\tSYMBOL_RATE = 27500000\n\n";
    // Writes until the file reaches 10 000 000 bytes, above the 8 MB limit whether that means 8
    // 000 000 or 8 388 608 bytes.
    while (file.size() < 10 * 1000 * 1000)
        file.write(block);
    file.close();
    // The same bytes under a .xml name show the size check comes before either reader runs. Both
    // names get the exact size message and no satellites.
    for (const QString& name : {path, dir.filePath(QStringLiteral("huge.xml"))}) {
        if (name != path)
            QFile::copy(path, name);
        const scan::ScanFile read = scan::readSourceFile(name);
        EXPECT_EQ(read.error.toStdString(),
                  QStringLiteral("File %1 is larger than 8 MB: not a list of transponders").arg(name).toStdString());
        EXPECT_TRUE(read.satellites.empty());
    }
    // A path that does not exist fails to open rather than being read as an empty table.
    const scan::ScanFile missing = scan::readSourceFile(dir.filePath(QStringLiteral("none-1.0E")));
    EXPECT_TRUE(missing.error.startsWith(QLatin1String("Cannot open file"))) << missing.error.toStdString();
}

TEST(ScanReaders, NameAndPositionComeFromTheFileName)
{
    // A trailing -<degrees>.<tenth>E or W, or one after _, turns into a space plus the position in
    // tenths, west negative. Without a tenth, Thor-1W gives -10. Only the last hyphen counts, so
    // ABS-6-159.0E keeps ABS-6. Two decimals, as in 13.05E, give no position and leave the name as
    // it is.
    const struct {
        const char* file;
        const char* name;
        std::optional<int> position;
    } cases[] = {
        {"Hotbird-13.0E", "Hotbird 13.0E", 130},   {"Amos-4.0W", "Amos 4.0W", -40},
        {"Eutelsat5_5.0W", "Eutelsat5 5.0W", -50}, {"ABS-6-159.0E", "ABS-6 159.0E", 1590},
        {"Astra-19.2E", "Astra 19.2E", 192},       {"Thor-1W", "Thor 1W", -10},
        {"my-list", "my-list", std::nullopt},      {"Sat-13.05E", "Sat-13.05E", std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file);
        EXPECT_EQ(scan::satelliteNameFromFileName(QLatin1String(c.file)).toStdString(), c.name);
        EXPECT_EQ(scan::positionFromFileName(QLatin1String(c.file)), c.position);
    }
    // positionText goes the other way: 130 gives 13.0E and -5 gives 0.5W.
    EXPECT_EQ(scan::positionText(130).toStdString(), "13.0E");
    EXPECT_EQ(scan::positionText(-5).toStdString(), "0.5W");
}

TEST(ScanReaders, EveryInstalledScanTableReads)
{
    // Skips rather than fails when the installed tables folder is missing. Otherwise every table
    // must have a position from its name, read without error and have transponders in its first
    // satellite.
    const QString folder = scan::installedTablesFolder();
    if (!QDir(folder).exists())
        GTEST_SKIP() << folder.toStdString() << " is missing: the package dtv-scan-tables is not installed";
    const std::vector<scan::InstalledTable> tables = scan::installedTables();
    ASSERT_FALSE(tables.empty());
    for (const scan::InstalledTable& table : tables) {
        SCOPED_TRACE(table.path.toStdString());
        EXPECT_TRUE(table.positionTenths.has_value());
        const scan::ScanFile file = scan::readSourceFile(table.path);
        ASSERT_TRUE(file.ok()) << file.error.toStdString();
        EXPECT_FALSE(file.satellites.front().transponders.empty());
    }
}

// Stream 0 with the default scrambling is an ordinary carrier, as the Linux DVB
// library reads it; another stream or scrambling sequence needs a selection the
// transponder record cannot hold.
TEST(ScanReaders, OnlyAnotherStreamOrScramblingNeedsAStreamSelection)
{
    const struct {
        const char* keys;
        const char* xmlAttributes;
        bool needsSelection;
    } cases[] = {
        {"", "", false},
        {" STREAM_ID = 0\n", " is_id=\"0\"", false},
        {" STREAM_ID = 0\n PLS_CODE = 1\n", " is_id=\"0\" pls_code=\"1\"", false},
        {"", " is_id=\"-1\"", false},
        {" STREAM_ID = 1\n", " is_id=\"1\"", true},
        {" STREAM_ID = 0\n PLS_CODE = 8\n", " is_id=\"0\" pls_code=\"8\"", true},
        {" PLS_CODE = 16416\n", " pls_code=\"16416\"", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.keys);
        // The same DVB-S2 carrier in both formats, varying only the stream keys or attributes, so
        // both readers must agree case by case. Stream 0 with PLS code 1, or is_id -1, needs no
        // selection; stream 1, PLS code 8 or PLS code 16416 does.
        const QByteArray table = QByteArray("[CHANNEL]\n DELIVERY_SYSTEM = DVBS2\n FREQUENCY = 11515000\n"
                                            " POLARIZATION = VERTICAL\n SYMBOL_RATE = 28500000\n")
                                 + c.keys;
        const scan::ScanFile dvbv5 = scan::readDvbv5(table, QStringLiteral("Astra 23.5E"));
        ASSERT_TRUE(dvbv5.ok()) << dvbv5.error.toStdString();
        EXPECT_EQ(dvbv5.satellites.front().transponders.at(0).needsStreamSelection, c.needsSelection);

        const QByteArray xml = QByteArray("<satellites><sat name=\"A\" position=\"235\"><transponder "
                                          "frequency=\"11515000\" symbol_rate=\"28500000\" polarization=\"1\"")
                               + c.xmlAttributes + "/></sat></satellites>";
        const scan::ScanFile satellites = scan::readSatellitesXml(xml);
        ASSERT_TRUE(satellites.ok()) << satellites.error.toStdString();
        EXPECT_EQ(satellites.satellites.front().transponders.at(0).needsStreamSelection, c.needsSelection);
    }
}

// Files saved by editors on Windows often start with a UTF-8 byte order mark.
TEST(ScanReaders, AByteOrderMarkIsNotPartOfTheText)
{
    QTemporaryDir dir;
    // The three bytes of the UTF-8 byte order mark, put before each fixture's text.
    const QByteArray bom = "\xEF\xBB\xBF";
    const struct {
        const char* name;
        QByteArray text;
        bool isScanTable;
    } cases[] = {
        {"satellites.xml", bom + fdutest::testData(QStringLiteral("scantables/satellites.xml")), false},
        {"Testsat-13.0E", bom + fdutest::testData(QStringLiteral("scantables/Testsat-13.0E")), true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        QFile file(dir.filePath(QLatin1String(c.name)));
        // Written under the fixture's own name. The mark must change neither the kind of file read
        // nor, compared with the unmarked fixture below, the satellite and transponder counts.
        ASSERT_TRUE(file.open(QIODevice::WriteOnly) && file.write(c.text) == c.text.size());
        file.close();
        const scan::ScanFile read = scan::readSourceFile(file.fileName());
        ASSERT_TRUE(read.ok()) << read.error.toStdString();
        EXPECT_EQ(read.isScanTable, c.isScanTable);
        const scan::ScanFile withoutMark = scan::readSourceFile(fixture(c.name));
        ASSERT_EQ(read.satellites.size(), withoutMark.satellites.size());
        for (size_t i = 0; i < read.satellites.size(); ++i)
            EXPECT_EQ(read.satellites[i].transponders.size(), withoutMark.satellites[i].transponders.size());
    }
}

TEST(ScanReaders, AnInputThatIsNotARegularFileIsRefusedWithoutWaiting)
{
    QTemporaryDir dir;
    // Opening a FIFO for reading blocks until a writer appears, and /dev/zero never ends. The
    // reader must therefore refuse these, and a directory, by type before reading, each with the
    // same not-a-regular-file message.
    const fdutest::WaitingFifo fifo(dir.filePath(QStringLiteral("Pipe-13.0E")));
    ASSERT_TRUE(fifo.made());
    for (const QString& path : {fifo.path(), dir.path(), QStringLiteral("/dev/zero")}) {
        SCOPED_TRACE(path.toStdString());
        const scan::ScanFile read = scan::readSourceFile(path);
        EXPECT_EQ(read.error.toStdString(),
                  QStringLiteral("Cannot open file %1: not a regular file").arg(path).toStdString());
        EXPECT_TRUE(read.satellites.empty());
    }
}

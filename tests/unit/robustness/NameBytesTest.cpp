// Every byte a name can hold comes back: a file whose satellite, transponder,
// channel and group names and version hold each of the 256 byte values dumps
// to JSON, builds from that dump unedited, and dumps the same again.
#include "FduBuilder.h"
#include "FduHarness.h"
#include "FduRecords.h"
#include "cli/JsonBuild.h"
#include "cli/JsonDump.h"
#include "datamodule/TDM_7xx.h"
#include "fdu/CFdu.h"
#include "fdu/DatabaseFile.h"
#include "fdu/FduFormat.h"
#include "tableengine/Cp1251.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <gtest/gtest.h>

using namespace fdutest;
namespace id = fdu::format::Id;

namespace {

constexpr int ChunkSize = 15; // the version keeps 16 characters: "A" and the chunk

QByteArray groupBlock(const QByteArray& name)
{
    fdu::ByteBuffer data(16 + fdu::format::GroupBlockSize + 3);
    data.put16(0, uint16_t(fdu::format::GroupBlockSize));
    data.putBytes(16, name);
    return data.bytes();
}

// Every kind of name holds "A" and then `chunk` (in the file's bytes).
QByteArray fileWithNames(const QByteArray& chunk)
{
    const QByteArray name = "A" + chunk;
    return FduBuilder()
        .plain(id::Version, name + '\0')
        .plain(id::Satellites, recordData(1, {satelliteRecord(name)}))
        .plain(id::Transponders, recordData(1, {transponderRecord(11000, 27500, 0, 0)}))
        .plain(id::TvServices, recordData(1, {serviceRecord({.svcId = 5, .nameIndex = 0, .tpIdx = 0})}))
        .plain(id::ServiceNames, nameTableData({name}))
        .plain(id::NetworkNames, nameTableData({name}))
        .plain(id::FavGroups, groupBlock(name))
        .build();
}

QString firstName(const QJsonObject& dump, const char* table, const char* field)
{
    return dump.value(QLatin1String(table)).toArray().first().toObject().value(QLatin1String(field)).toString();
}

} // namespace

TEST(NameBytes, EveryByteValueSurvivesDumpBuildDumpInEveryKindOfName)
{
    QList<QByteArray> chunks;
    for (int b = 1; b < 256; b += ChunkSize) {
        QByteArray chunk;
        for (int v = b; v < b + ChunkSize && v < 256; ++v)
            chunk.append(char(v));
        chunks.append(chunk);
    }
    chunks.append(QByteArray("\0B", 2)); // a zero byte ends the name

    for (const QByteArray& chunk : chunks) {
        const QString where = QStringLiteral("bytes from 0x%1").arg(uchar(chunk[0]), 2, 16, QLatin1Char('0'));
        FduHarness h;
        ASSERT_TRUE(h.open(fileWithNames(chunk)).ok()) << where.toStdString();
        const QByteArray first = cli::JsonDump::dump(h.file, h.db);

        // The names are there, each shown as the characters of its display bytes.
        const QByteArray name = ("A" + chunk).split('\0').first();
        const QString shown = dm::Cp1251::toUnicode(fdu::CFdu::DecodeName(fdu::ByteView(name), 32));
        const QJsonObject dump = QJsonDocument::fromJson(first).object();
        EXPECT_EQ(dump.value(QLatin1String("version")).toString(), dm::Cp1251::toUnicode(name)) << where.toStdString();
        EXPECT_EQ(firstName(dump, "satellites", "Name"), shown) << where.toStdString();
        EXPECT_EQ(firstName(dump, "transponders", "NetName"), shown) << where.toStdString();
        EXPECT_EQ(firstName(dump, "services", "Name"), shown) << where.toStdString();
        EXPECT_EQ(firstName(dump, "groups", "Name"), shown) << where.toStdString();
        EXPECT_FALSE(QString::fromUtf8(first).contains(QChar(0xFFFD))) << where.toStdString();

        dm::TDM_7xx db;
        fdu::CFdu file(db);
        QString error;
        ASSERT_TRUE(cli::JsonBuild::build(first, file, db, error))
            << where.toStdString() << ": " << error.toStdString();
        QByteArray image;
        ASSERT_TRUE(fdu::saveFileImage(file, db, image).ok()) << where.toStdString();
        FduHarness again;
        ASSERT_TRUE(again.open(image).ok()) << where.toStdString();
        EXPECT_EQ(cli::JsonDump::dump(again.file, again.db), first) << where.toStdString();
    }
}

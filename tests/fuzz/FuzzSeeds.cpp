// Writes the starting corpus of the fuzz targets into DIR/load and DIR/build:
// channel files from the test fixtures and the demo list (cut to the length
// their directory needs, so the fuzzer works on short inputs), and JSON
// documents as `fdutool dump` writes them.
#include "MidSizeFixture.h"

#include "FduBuilder.h"
#include "FduRecords.h"
#include "TestData.h"
#include "cli/JsonBuild.h"
#include "cli/JsonDump.h"
#include "datamodule/TDM_7xx.h"
#include "fdu/CFdu.h"
#include "fdu/DatabaseFile.h"
#include "fdu/FduFormat.h"

#include <QDir>
#include <QFile>

#include <cstdio>

namespace {

using namespace fdutest;
using namespace fdu::format;

bool write(const QString& path, const QByteArray& bytes)
{
    QFile f(path);
    return f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size();
}

// A saved file without the zero bytes after its directory.
QByteArray withoutPadding(const QByteArray& image)
{
    const uint32_t used = FirstSectionOffset + SectionHeaderSize
                          + fdu::ByteView(image).u32(FirstSectionOffset + HeaderLength);
    return image.left(qsizetype(used));
}

QByteArray builtFile(const QByteArray& json)
{
    dm::TDM_7xx db;
    fdu::CFdu file(db);
    QString error;
    QByteArray image;
    if (!cli::JsonBuild::build(json, file, db, error) || !fdu::saveFileImage(file, db, image).ok())
        return {};
    return withoutPadding(image);
}

QByteArray demoFile(QByteArray& json)
{
    QFile f(QStringLiteral(CE_DEMO_JSON));
    if (!f.open(QIODevice::ReadOnly))
        return {};
    json = f.readAll();
    return builtFile(json);
}

// The same sections stored plain without a CRC, so that a changed byte reaches
// the section readers instead of stopping at a checksum or a broken stream.
QByteArray unpackedCopy(const QByteArray& image)
{
    const fdu::ByteView v(image);
    const uint64_t dir = FirstSectionOffset + SectionHeaderSize;
    FduBuilder plain;
    for (uint32_t k = 0; k < v.u16(dir + DirCount) && k < DirMaxEntries; ++k) {
        const uint64_t entry = dir + DirEntries + uint64_t(DirEntrySize) * k;
        if (v.u32(entry + EntryOffset) != EntryUnused)
            plain.plain(v.u32(entry + EntryId), savedSection(image, v.u32(entry + EntryId)));
    }
    const QByteArray padded = plain.build();
    return withoutPadding(padded);
}

QByteArray dumpOf(const QByteArray& image, uint32_t fileSize)
{
    dm::TDM_7xx db;
    fdu::CFdu file(db);
    if (!fdu::openFileImage(file, db, image).ok())
        return {};
    file.FileSize = fileSize;
    return cli::JsonDump::dump(file, db);
}

QList<QByteArray> smallFiles()
{
    return {
        FduBuilder::single({Id::Satellites, recordData(2, {satelliteRecord("Astra"), satelliteRecord("Hotbird")})},
                           2048),
        FduBuilder()
            .plain(Id::Version, QByteArray("V1", 3))
            .unusedEntry()
            .packed(Id::Transponders2, recordData(2, {transponderRecord(11494, 22000, 0), transponderRecord(0, 0, 0)}))
            .checked(Id::TvServices, recordData(1, {serviceRecord({.svcId = 7, .favIdx = 3})}))
            .plain(0xFD0F0000, QByteArray(8, 'x'))
            .fileSize(8192)
            .build(),
    };
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: fuzz_seeds DIR\n");
        return 2;
    }
    const QDir dir(QString::fromLocal8Bit(argv[1]));
    if (!dir.mkpath(QStringLiteral("load")) || !dir.mkpath(QStringLiteral("build")))
        return 1;

    QByteArray demoJson;
    const QByteArray demo = demoFile(demoJson);
    const QByteArray midSize = robustness::midSizeFile();
    // A list with a few rows of every kind, saved at a small FileSize: the short
    // whole file the load-only target starts from.
    const QByteArray smallListJson = testData(QStringLiteral("fuzz_small_list.json"));
    const QByteArray smallList = builtFile(smallListJson);
    QList<QByteArray> files = smallFiles();
    files << smallList << unpackedCopy(smallList) << midSize << demo << unpackedCopy(midSize) << unpackedCopy(demo);
    const QList<QByteArray> documents = {
        demoJson,
        dumpOf(midSize, 16384),
        dumpOf(files[1], 8192),
        smallListJson,
        QByteArray("{\"version\": \"V\", \"fileSize\": 8192, \"satellites\": [{\"Name\": \"A\"}]}"),
    };

    bool ok = !demo.isEmpty() && !smallList.isEmpty();
    for (qsizetype i = 0; i < files.size(); ++i)
        ok &= write(dir.filePath(QStringLiteral("load/seed%1.fdu").arg(i)), files[i]);
    for (qsizetype i = 0; i < documents.size(); ++i)
        ok &= !documents[i].isEmpty() && write(dir.filePath(QStringLiteral("build/seed%1.json").arg(i)), documents[i]);
    if (!ok)
        std::fprintf(stderr, "fuzz_seeds: could not write every seed\n");
    return ok ? 0 : 1;
}

/*
 * Turns a path into a ScanFile. It opens the file, bounds its size, strips a UTF-8 byte order mark
 * and passes the bytes to the satellites.xml or the dvbv5 reader, chosen by the first non-space
 * character. A dvbv5 table carries no satellite name or position, so both are taken from the file
 * name through one shared suffix pattern, which the installed-table listing uses too.
 */
#include "scantables/SourceFile.h"

#include "scantables/Dvbv5Reader.h"
#include "scantables/SatellitesXmlReader.h"
#include "scantables/ScanMessage.h"

#include "fdu/InputFile.h"

#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

namespace scan {

namespace {

const QRegularExpression& positionSuffix()
{
    // Matches a trailing position such as "-13.0E", "_4W" or " 19.2E", or a name that is nothing
    // but a position; at most three whole digits and one decimal.
    static const QRegularExpression suffix(QStringLiteral("(?:^|[-_ ])(\\d{1,3})(?:\\.(\\d))?([EW])$"));
    return suffix;
}

ScanFile refused(const QString& text)
{
    ScanFile file;
    file.error = text;
    return file;
}

} // namespace

std::optional<int> positionFromFileName(const QString& fileName)
{
    const QRegularExpressionMatch m = positionSuffix().match(fileName);
    if (!m.hasMatch())
        return std::nullopt;
    // A missing decimal captures as empty and toInt gives 0: "Amos-4W" gives 40, "Astra_19.2E"
    // gives 19*10+2 = 192.
    const int tenths = m.captured(1).toInt() * 10 + m.captured(2).toInt();
    return m.captured(3) == QLatin1String("W") ? -tenths : tenths;
}

QString satelliteNameFromFileName(const QString& fileName)
{
    const QRegularExpressionMatch m = positionSuffix().match(fileName);
    if (!m.hasMatch())
        return fileName;
    // The text before the separator with underscores turned into spaces, then the position from
    // its first digit: "Astra_1_19.2E" gives "Astra 1 19.2E", and "13.0E" alone gives "13.0E".
    QString name = fileName.left(m.capturedStart(0));
    name.replace(u'_', u' ');
    return (name + u' ' + fileName.mid(m.capturedStart(1))).trimmed();
}

QString positionText(int tenths)
{
    // The sign goes into the letter: -40 gives "4.0W", 0 gives "0.0E".
    const int magnitude = tenths < 0 ? -tenths : tenths;
    return QStringLiteral("%1.%2").arg(magnitude / 10).arg(magnitude % 10) + (tenths < 0 ? u'W' : u'E');
}

ScanFile readSourceFile(const QString& path)
{
    QFile file;
    if (QString why; !fdu::openRegularFile(file, path, why))
        return refused(scanMessage(QT_TRANSLATE_NOOP("FileMessage", "Cannot open file %1: %2")).arg(path, why));
    // Bounded before reading: a list of transponders is never this long.
    if (file.size() > MaxSourceBytes)
        return refused(
            scanMessage(QT_TRANSLATE_NOOP("FileMessage", "File %1 is larger than %2 MB: not a list of transponders"))
                .arg(path)
                .arg(MaxSourceBytes / (1024 * 1024)));
    // Reading one byte past the bound also catches a file longer than the size it reported.
    QByteArray text = file.read(MaxSourceBytes + 1);
    if (text.size() > MaxSourceBytes)
        return refused(
            scanMessage(QT_TRANSLATE_NOOP("FileMessage", "File %1 is larger than %2 MB: not a list of transponders"))
                .arg(path)
                .arg(MaxSourceBytes / (1024 * 1024)));
    // Editors on Windows start a UTF-8 file with a byte order mark.
    if (text.startsWith("\xEF\xBB\xBF"))
        text.remove(0, 3);
    // Leading whitespace is skipped when choosing the XML reader.
    if (text.trimmed().startsWith('<'))
        return readSatellitesXml(text);
    const QString fileName = QFileInfo(path).fileName();
    ScanFile result = readDvbv5(text, satelliteNameFromFileName(fileName));
    // On success the reader's first satellite takes the position from the file name; a name
    // without a suffix leaves it empty, and planImport then refuses the satellite.
    if (result.ok())
        result.satellites.front().positionTenths = positionFromFileName(fileName);
    return result;
}

} // namespace scan

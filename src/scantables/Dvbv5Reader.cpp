/*
 * Parses a dvbv5 scan table into one satellite's transponders. readDvbv5() walks the lines and
 * gathers each "[…]" block's keys, with their line numbers, into a Block. finishBlock() turns a
 * completed block into a ScanTransponder, both when a new block starts and once at the end. The
 * first error stops the read: the result returns at once with its error set and no satellite,
 * worded through scanMessage and prefixed with a line number.
 */
#include "scantables/Dvbv5Reader.h"

#include "scantables/ScanMessage.h"

#include <QHash>
#include <QList>

namespace scan {

namespace {

// Values above this many digits are no frequency or rate of any satellite.
constexpr int MaxDigits = 12;

bool readNumber(const QString& text, qint64& value)
{
    // At most 12 ASCII digits are allowed, with no sign, space or decimal point, so toLongLong
    // cannot overflow qint64 and negatives are refused. Example: "11727000" reads as 11727000,
    // while "-5" and "" fail.
    if (text.isEmpty() || text.size() > MaxDigits)
        return false;
    for (QChar c : text)
        if (c < u'0' || c > u'9')
            return false;
    value = text.toLongLong();
    return true;
}

bool readPolarisation(const QString& text, Polarisation& value)
{
    static const QHash<QString, Polarisation> names = {{QStringLiteral("VERTICAL"), Polarisation::Vertical},
                                                       {QStringLiteral("HORIZONTAL"), Polarisation::Horizontal},
                                                       {QStringLiteral("LEFT"), Polarisation::Left},
                                                       {QStringLiteral("RIGHT"), Polarisation::Right}};
    // Matching is exact and case-sensitive, so "vertical" is refused.
    const auto it = names.find(text);
    if (it == names.end())
        return false;
    value = *it;
    return true;
}

bool isSatelliteSystem(const QString& system)
{
    return system == QLatin1String("DVBS") || system == QLatin1String("DVBS2");
}

// One "[…]" block while it is read: its keys and the line each stood on.
struct Block {
    int line = 0;
    QHash<QString, QString> values;
    QHash<QString, int> lines;
};

QString lineError(int line, const char* english)
{
    // Both parts go through scanMessage, so the line prefix and the reason are worded in the same
    // language.
    return scanMessage(QT_TRANSLATE_NOOP("FileMessage", "Line %1: %2")).arg(line).arg(scanMessage(english));
}

// The transponder of a finished block, or the error that refuses the file.
QString finishBlock(const Block& block, std::vector<ScanTransponder>& out)
{
    if (block.line == 0)
        return {};
    ScanTransponder tp;
    tp.line = block.line;
    tp.deliverySystem = block.values.value(QStringLiteral("DELIVERY_SYSTEM"));
    if (tp.deliverySystem.isEmpty())
        return lineError(block.line, QT_TRANSLATE_NOOP("FileMessage", "the block has no DELIVERY_SYSTEM"));
    // Blocks of other systems skip the key checks below; only their delivery system and line are
    // kept.
    if (!isSatelliteSystem(tp.deliverySystem)) {
        out.push_back(tp); // the caller says why it is not taken
        return {};
    }
    struct Required {
        const char* key;
        const char* missing;
        const char* malformed;
    };
    static constexpr Required keys[] = {
        {"FREQUENCY", QT_TRANSLATE_NOOP("FileMessage", "the block has no FREQUENCY"),
         QT_TRANSLATE_NOOP("FileMessage", "FREQUENCY is not a whole number of kHz")},
        {"SYMBOL_RATE", QT_TRANSLATE_NOOP("FileMessage", "the block has no SYMBOL_RATE"),
         QT_TRANSLATE_NOOP("FileMessage", "SYMBOL_RATE is not a whole number of symbols per second")},
        {"POLARIZATION", QT_TRANSLATE_NOOP("FileMessage", "the block has no POLARIZATION"),
         QT_TRANSLATE_NOOP("FileMessage", "POLARIZATION is not VERTICAL, HORIZONTAL, LEFT or RIGHT")},
    };
    for (const Required& r : keys) {
        const QString key = QString::fromLatin1(r.key);
        // A missing key is reported at the block's header line, a malformed one at the key's own
        // line.
        if (!block.values.contains(key))
            return lineError(block.line, r.missing);
        const QString value = block.values.value(key);
        // The key picks the parser, and each parser writes into its own field of tp.
        const bool read = key == QLatin1String("FREQUENCY")     ? readNumber(value, tp.frequencyKhz)
                          : key == QLatin1String("SYMBOL_RATE") ? readNumber(value, tp.symbolRate)
                                                                : readPolarisation(value, tp.polarisation);
        if (!read)
            return lineError(block.lines.value(key), r.malformed);
    }
    // Stream 0 with the default scrambling is what a carrier of one stream sends:
    // the receiver tunes it without a stream id.
    const QString pls = block.values.value(QStringLiteral("PLS_CODE"));
    // A missing STREAM_ID counts as 0. Example: STREAM_ID 0 with PLS_CODE 1 needs no selection,
    // while STREAM_ID 3, or stream 0 with PLS_CODE 5, needs one.
    const QString stream = block.values.value(QStringLiteral("STREAM_ID"), QStringLiteral("0"));
    tp.needsStreamSelection = stream != QLatin1String("0")
                              || (!pls.isEmpty() && pls != QLatin1String("0") && pls != QLatin1String("1"));
    out.push_back(tp);
    return {};
}

} // namespace

ScanFile readDvbv5(const QByteArray& text, const QString& name)
{
    ScanFile result;
    result.isScanTable = true;
    ScanSatellite satellite;
    satellite.name = name;
    Block block;
    // Splitting on '\n' alone also handles CRLF files, since trimmed() below drops the trailing
    // '\r'.
    const QList<QByteArray> lines = text.split('\n');
    for (int i = 0; i < lines.size(); ++i) {
        const int lineNo = i + 1;
        const QString line = QString::fromUtf8(lines[i]).trimmed();
        if (line.isEmpty() || line.startsWith(u'#'))
            continue;
        if (line.startsWith(u'[')) {
            // At least one character must stand between the brackets, so "[" and "[]" are both
            // refused and "[A]" is taken.
            if (!line.endsWith(u']') || line.size() < 3) {
                result.error = lineError(lineNo, QT_TRANSLATE_NOOP("FileMessage", "a block name must end with ]"));
                return result;
            }
            // The previous block is finished before the new one starts, and its error, if any,
            // ends the read before the rest of the file.
            if (QString error = finishBlock(block, satellite.transponders); !error.isEmpty()) {
                result.error = error;
                return result;
            }
            block = Block{lineNo, {}, {}};
            continue;
        }
        const qsizetype eq = line.indexOf(u'=');
        // The split is at the first '=', so a value may itself contain '='. A line without '=', or
        // with nothing before it, gets an empty key.
        const QString key = eq < 0 ? QString() : line.left(eq).trimmed();
        if (key.isEmpty()) {
            result.error = lineError(lineNo,
                                     QT_TRANSLATE_NOOP("FileMessage", "expected [BLOCK], KEY = VALUE or a comment"));
            return result;
        }
        if (block.line == 0) {
            result.error = lineError(lineNo, QT_TRANSLATE_NOOP("FileMessage", "a key before the first [BLOCK]"));
            return result;
        }
        if (block.values.contains(key)) {
            result.error = lineError(lineNo, QT_TRANSLATE_NOOP("FileMessage", "a key given twice in one block"));
            return result;
        }
        // The value may be empty; a required key then fails as malformed in finishBlock.
        block.values.insert(key, line.mid(eq + 1).trimmed());
        block.lines.insert(key, lineNo);
    }
    // The last block has no header after it, so it is finished here.
    if (QString error = finishBlock(block, satellite.transponders); !error.isEmpty()) {
        result.error = error;
        return result;
    }
    // The satellite is returned even with no transponders, for example when the file holds only
    // comments.
    result.satellites.push_back(std::move(satellite));
    return result;
}

} // namespace scan

/*
 * Parses satellites.xml text into a ScanFile in one pass of a QXmlStreamReader held by a private
 * class. read() walks the root, then each <sat>, then each <transponder> in document order. Every
 * check goes through fail(), which records the reader's current line, and each loop stops as soon
 * as ok() turns false. A refused file comes back with its error and no satellites, so a caller
 * never gets a partial list.
 */
#include "scantables/SatellitesXmlReader.h"

#include "scantables/ScanMessage.h"

#include <QXmlStreamReader>

namespace scan {

namespace {

class XmlReading {
public:
    explicit XmlReading(const QByteArray& text) : xml_(text) {}

    ScanFile read()
    {
        // When no start element is found, the root check is skipped, and any error the reader has
        // is reported after the drain below.
        if (nextElement() && xml_.name() != QLatin1String("satellites"))
            fail(QT_TRANSLATE_NOOP("FileMessage", "the document is not a <satellites> list"));
        while (ok() && nextElement()) {
            if (xml_.name() != QLatin1String("sat")) {
                fail(QT_TRANSLATE_NOOP("FileMessage", "expected <sat>"));
                break;
            }
            readSatellite();
        }
        while (ok() && !xml_.atEnd())
            xml_.readNext(); // what follows the list must be well-formed too
        // Only the first failure is kept: a check's own message wins over a later XML error.
        if (ok() && xml_.hasError())
            result_.error = lineText(int(xml_.lineNumber()), xml_.errorString());
        // Satellites read before the failure are dropped as well.
        if (!ok())
            result_.satellites.clear();
        // result_ is moved out, so a reader yields its result only once; readSatellitesXml builds
        // a fresh one for each call.
        return std::move(result_);
    }

private:
    bool ok() const { return result_.ok(); }

    // The next start element inside the current one; false at its end or an error.
    bool nextElement() { return xml_.readNextStartElement(); }

    void readSatellite()
    {
        ScanSatellite sat;
        // A missing name gives an empty string rather than an error; spaces around it are dropped.
        sat.name = xml_.attributes().value(QLatin1String("name")).toString().trimmed();
        qint64 position = 0;
        // The position is required and may be negative for west; on failure the error is already
        // recorded.
        if (!number("position", position, true))
            return;
        sat.positionTenths = int(position);
        // The loop ends at </sat>, and any child other than a transponder refuses the file.
        while (ok() && nextElement()) {
            if (xml_.name() != QLatin1String("transponder")) {
                fail(QT_TRANSLATE_NOOP("FileMessage", "expected <transponder>"));
                return;
            }
            readTransponder(sat);
        }
        // A satellite is kept only when all of its transponders were read.
        if (ok())
            result_.satellites.push_back(std::move(sat));
    }

    void readTransponder(ScanSatellite& sat)
    {
        ScanTransponder tp;
        // The reader's line at the start tag, taken before the attributes are checked, so that
        // messages about this transponder can point at it.
        tp.line = int(xml_.lineNumber());
        qint64 polarisation = 0;
        qint64 system = 0;
        // Frequency, symbol rate and polarisation are required and unsigned; an absent system
        // leaves 0, which is DVB-S.
        if (!number("frequency", tp.frequencyKhz, false) || !number("symbol_rate", tp.symbolRate, false)
            || !number("polarization", polarisation, false) || !optionalNumber("system", system))
            return;
        // The unsigned read already rules out negatives, so only values above 3 must be refused
        // before indexing the table below.
        if (polarisation > 3) {
            fail(QT_TRANSLATE_NOOP("FileMessage", "polarization is not 0, 1, 2 or 3"));
            return;
        }
        // Indexed by the file's code (0 H, 1 V, 2 L, 3 R), which is not the enum's order.
        static constexpr Polarisation polarisations[] = {Polarisation::Horizontal, Polarisation::Vertical,
                                                         Polarisation::Left, Polarisation::Right};
        tp.polarisation = polarisations[polarisation];
        // Any other code is kept as text, e.g. 5 gives "system 5", so the importer can name it
        // when it turns the transponder down.
        tp.deliverySystem = system == 0   ? QStringLiteral("DVBS")
                            : system == 1 ? QStringLiteral("DVBS2")
                                          : QStringLiteral("system %1").arg(system);
        // When the attributes are absent these defaults select no stream.
        qint64 streamId = -1;
        qint64 plsCode = 0;
        if (!optionalNumber("is_id", streamId) || !optionalNumber("pls_code", plsCode))
            return;
        // -1 and 255 name no stream; stream 0 is the one a single-stream carrier sends.
        tp.needsStreamSelection = (streamId > 0 && streamId != 255) || plsCode > 1;
        // For example, is_id 0 with pls_code 1 needs no selection, while is_id 3 or pls_code 2
        // does.
        sat.transponders.push_back(tp);
        // Skips to </transponder>, past any children, so the satellite's loop resumes at the next
        // sibling.
        xml_.skipCurrentElement();
    }

    bool optionalNumber(const char* attribute, qint64& value)
    {
        // An absent attribute succeeds and leaves `value` at the caller's default; a present one
        // must be a whole number and may be signed.
        return !xml_.attributes().hasAttribute(QLatin1String(attribute)) || number(attribute, value, true);
    }

    // A whole number attribute (a minus sign only where `signedValue`).
    bool number(const char* attribute, qint64& value, bool signedValue)
    {
        const QString text = xml_.attributes().value(QLatin1String(attribute)).toString();
        bool read = false;
        // An empty text, a leading minus where unsigned, or more than 12 characters is refused
        // unread; toLongLong also fails on spaces or a fraction, leaving `read` false.
        if (!text.isEmpty() && text.size() <= 12 && (signedValue || text[0] != u'-'))
            value = text.toLongLong(&read);
        if (!read)
            fail(QT_TRANSLATE_NOOP("FileMessage", "attribute %1 missing or not a whole number"), attribute);
        return read;
    }

    void fail(const char* english, const char* attribute = nullptr)
    {
        // The template is translated first, then the attribute name fills its %1.
        QString text = scanMessage(english);
        if (attribute)
            text = text.arg(QString::fromLatin1(attribute));
        result_.error = lineText(int(xml_.lineNumber()), text);
    }

    static QString lineText(int line, const QString& text)
    {
        return scanMessage(QT_TRANSLATE_NOOP("FileMessage", "Line %1: %2")).arg(line).arg(text);
    }

    QXmlStreamReader xml_;
    ScanFile result_;
};

} // namespace

ScanFile readSatellitesXml(const QByteArray& text)
{
    return XmlReading(text).read();
}

} // namespace scan

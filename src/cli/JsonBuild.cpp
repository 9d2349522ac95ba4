/*
 * Turns a JSON document in dump's form into a file state and a filled database. build first parses
 * the text and checks that every top-level key is known. It then fills the file-level fields,
 * requires at least one table key, and fills each table row by row through setField. Last, it asks
 * jsonContradiction about problems across tables. Every error is thrown as a BuildError whose text
 * starts with a place such as "services[3].Name", and build catches it once and hands the text
 * back. Rows posted before an error stay in the database; only the row being filled is cancelled.
 */
#include "cli/JsonBuild.h"

#include "cli/JsonConsistency.h"
#include "cli/JsonTables.h"

#include "datamodule/TDM_7xx.h"
#include "fdu/CFdu.h"
#include "fdu/FduFormat.h"
#include "tableengine/Cp1251.h"
#include "tableengine/FieldValues.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLocale>
#include <QVariant>

#include <cmath>
#include <cstring>
#include <limits>

namespace cli {

namespace {

using fdu::format::BlockRecordSize;
using fdu::format::MaxBlockRecords;
using fdu::format::StoredBlockSize;

// Used for fileSize when the document does not give one.
constexpr uint32_t DefaultFileSize = fdu::format::ImageBufferSize;

// Thrown with the message for the user; caught once in build().
struct BuildError {
    // The complete message for the user, place included.
    QString text;
};

[[noreturn]] void fail(const QString& place, const QString& what)
{
    // For example, place "fileSize" gives "fileSize: " followed by the problem.
    throw BuildError{place + QStringLiteral(": ") + what};
}

// A number as the document gives it: an integer digit for digit (the parser keeps
// every integer that fits 64 bits exactly), any other number in the shortest form
// that reads back to it, so 1e300 is echoed as 1e+300, not as 301 digits.
QString numberText(const QJsonValue& v)
{
    // toVariant reports LongLong only for a number the parser kept as an exact integer.
    const QVariant exact = v.toVariant();
    if (exact.typeId() == QMetaType::LongLong)
        return QString::number(exact.toLongLong());
    return QString::number(v.toDouble(), 'g', QLocale::FloatingPointShortest);
}

// A whole number within [min, max]; `range` says that range as the user writes it.
// Every refused number names the range and echoes the value.
qint64 toInteger(const QJsonValue& v, const QString& place, qint64 min, qint64 max, const QString& range)
{
    // isDouble is true for every JSON number, integers included.
    if (!v.isDouble())
        fail(place, QStringLiteral("expected an integer"));
    // An exact integer is checked against the range without passing through a double. For example,
    // 300 against 0 to 255 gives "300 is not within …".
    if (const QVariant exact = v.toVariant(); exact.typeId() == QMetaType::LongLong) {
        const qint64 n = exact.toLongLong();
        if (n < min || n > max)
            fail(place, QStringLiteral("%1 is not within %2").arg(numberText(v), range));
        return n;
    }
    // A number written with a fraction or an exponent: whole ones are taken (2.0).
    const double d = v.toDouble();
    // NaN, infinities and fractions such as 2.5 are refused, while 2.0 passes.
    if (!std::isfinite(d) || std::floor(d) != d)
        fail(place, QStringLiteral("%1 is not a whole number within %2").arg(numberText(v), range));
    // The range is checked in double before the conversion to qint64.
    if (d < double(min) || d > double(max))
        fail(place, QStringLiteral("%1 is not within %2").arg(numberText(v), range));
    return qint64(d);
}

qint64 toInteger(const QJsonValue& v, const QString& place, const dm::FieldDef& def)
{
    // Takes the bounds and the wording of the range from the field's definition.
    return toInteger(v, place, def.minValue, def.maxValue, dm::rangeText(def));
}

QByteArray toCp1251(const QJsonValue& v, const QString& place, int maxChars)
{
    if (!v.isString())
        fail(place, QStringLiteral("expected a string"));
    const QString text = v.toString();
    QByteArray bytes;
    int bad = -1;
    // On failure, bad is the index of the first character without a Windows-1251 form.
    if (!dm::Cp1251::fromUnicode(text, bytes, &bad))
        fail(place, QStringLiteral("\"%1\" has no Windows-1251 form")
                        .arg(text.mid(bad, text.at(bad).isHighSurrogate() ? 2 : 1)));
    // A zero byte is refused anywhere in the text.
    if (bytes.contains('\0'))
        fail(place, QStringLiteral("contains a zero character"));
    // The limit counts encoded bytes, which in Windows-1251 is one per character.
    if (bytes.size() > maxChars)
        fail(place, QStringLiteral("longer than %1 characters").arg(maxChars));
    return bytes;
}

QByteArray toBytes(const QJsonValue& v, const QString& place, qsizetype size)
{
    if (!v.isString())
        fail(place, QStringLiteral("expected a base64 string"));
    // With AbortOnBase64DecodingErrors, any invalid input makes the result test false.
    const auto decoded = QByteArray::fromBase64Encoding(v.toString().toLatin1(),
                                                        QByteArray::AbortOnBase64DecodingErrors);
    // The decoded length must match exactly, which keeps the memcpy calls in fillFileState within
    // their buffers.
    if (!decoded || decoded.decoded.size() != size)
        fail(place, QStringLiteral("expected %1 bytes in base64").arg(size));
    return decoded.decoded;
}

void setField(dm::Field field, const QJsonValue& v, const QString& place)
{
    // Every kind not named below is taken as an integer.
    switch (field.def().kind) {
    case dm::FieldKind::Boolean:
        if (!v.isBool())
            fail(place, QStringLiteral("expected true or false"));
        field.setAsBoolean(v.toBool());
        break;
    case dm::FieldKind::Float:
        if (!v.isDouble())
            fail(place, QStringLiteral("expected a number"));
        // The float's range is checked with fitsField before the value is set.
        if (!dm::fitsField(field.def(), v.toDouble()))
            fail(place, QStringLiteral("%1 is not within %2").arg(numberText(v), dm::rangeText(field.def())));
        field.setAsFloat(v.toDouble());
        break;
    case dm::FieldKind::Text: field.setAsString(toCp1251(v, place, field.def().size)); break;
    case dm::FieldKind::Time: {
        const QString s = v.toString();
        // "HH:mm:ss" is tried first and "HH:mm" second. A non-string converts to an empty string,
        // which parses as invalid and is refused by the check below. So "12:30" and "12:30:00" are
        // taken, but "12:30:15" is not.
        QTime t = QTime::fromString(s, QStringLiteral("HH:mm:ss"));
        if (!t.isValid())
            t = QTime::fromString(s, QStringLiteral("HH:mm"));
        if (!v.isString() || !t.isValid())
            fail(place, QStringLiteral("expected a time HH:MM:SS"));
        // The file keeps hours and minutes only; seconds would be lost without a word.
        if (t.second() != 0 || t.msec() != 0)
            fail(place, QStringLiteral("%1 has seconds; the file keeps whole minutes, HH:MM:00").arg(s));
        field.setAsTime(t);
        break;
    }
    case dm::FieldKind::Date: {
        const QDate d = QDate::fromString(v.toString(), Qt::ISODate);
        if (!v.isString() || !d.isValid())
            fail(place, QStringLiteral("expected a date YYYY-MM-DD"));
        field.setAsDate(d);
        break;
    }
    default: {
        const qint64 number = toInteger(v, place, field.def());
        // The number is checked against the field's range and then turned into the stored value by
        // cellOf.
        field.setAsInteger(dm::cellOf(field.def(), number));
        break;
    }
    }
}

// The end time of a timer follows start and duration when either is set, so
// it is set last to keep the value the document gives.
std::vector<const char*> buildOrder(const JsonTable& t)
{
    // Keeps the table's field order but moves ETime to the end: A, ETime, B becomes A, B, ETime.
    std::vector<const char*> order;
    const char* last = nullptr;
    for (const char* f : t.fields) {
        if (std::strcmp(f, "ETime") == 0)
            last = f;
        else
            order.push_back(f);
    }
    if (last)
        order.push_back(last);
    return order;
}

void fillRow(const JsonTable& t, const QJsonObject& row, const QString& place)
{
    const std::vector<const char*> order = buildOrder(t);
    // Unknown field names are refused before append, so no row is started for them.
    for (auto it = row.begin(); it != row.end(); ++it)
        if (std::find_if(order.begin(), order.end(), [&](const char* f) { return it.key() == QLatin1String(f); })
            == order.end())
            fail(place + QLatin1Char('.') + it.key(), QStringLiteral("unknown field"));
    dm::MemTable& table = t.table;
    // The appended row starts from the defaults of a new row. Fields that are absent or null are
    // skipped and keep those defaults.
    table.append();
    try {
        for (const char* name : order) {
            const QJsonValue v = row.value(QLatin1String(name));
            if (!v.isUndefined() && !v.isNull())
                setField(table.field(QByteArray(name)), v, place + QLatin1Char('.') + QLatin1String(name));
        }
        table.post();
    } catch (...) {
        table.cancel();
        throw;
    }
}

void fillTable(const JsonTable& t, const QJsonValue& rows)
{
    const QString key = QLatin1String(t.key);
    // An absent or null table key means no rows for that table.
    if (rows.isUndefined() || rows.isNull())
        return;
    if (!rows.isArray())
        fail(key, QStringLiteral("expected an array"));
    const QJsonArray array = rows.toArray();
    for (qsizetype i = 0; i < array.size(); ++i) {
        const QString place = QStringLiteral("%1[%2]").arg(key).arg(i);
        if (!array[i].isObject())
            fail(place, QStringLiteral("expected an object"));
        // A TableError from a setter or from post becomes a BuildError naming the row.
        try {
            fillRow(t, array[i].toObject(), place);
        } catch (const dm::TableError& e) {
            fail(place, QString::fromStdString(e.what()));
        }
    }
}

void fillFileState(const QJsonObject& doc, fdu::CFdu& file)
{
    // The version is set only when given, so a missing key keeps the file state's version.
    if (doc.contains(QLatin1String("version")))
        file.Version = toCp1251(doc.value(QLatin1String("version")), QStringLiteral("version"),
                                fdu::format::VersionMaxChars);
    // The size is reset to the default before being overridden, so a missing key never keeps an
    // earlier value.
    file.FileSize = DefaultFileSize;
    if (doc.contains(QLatin1String("fileSize"))) {
        const qint64 size = toInteger(doc.value(QLatin1String("fileSize")), QStringLiteral("fileSize"), 0,
                                      fdu::format::MaxFileSize,
                                      QStringLiteral("0 to %1 bytes").arg(fdu::format::MaxFileSize));
        file.FileSize = uint32_t(size);
    }
    if (doc.contains(QLatin1String("storedBlock"))) {
        const QByteArray block = toBytes(doc.value(QLatin1String("storedBlock")), QStringLiteral("storedBlock"),
                                         StoredBlockSize);
        std::memcpy(file.StoredBlock.data(), block.constData(), StoredBlockSize);
    }
    const QJsonValue records = doc.value(QLatin1String("blockRecords"));
    if (records.isUndefined())
        return;
    // The count is checked before copying, so each index below stays within BlockRecords.
    if (!records.isArray() || records.toArray().size() > qsizetype(MaxBlockRecords))
        fail(QStringLiteral("blockRecords"),
             QStringLiteral("expected an array of at most %1 records").arg(MaxBlockRecords));
    const QJsonArray array = records.toArray();
    for (qsizetype i = 0; i < array.size(); ++i) {
        const QByteArray record = toBytes(array[i], QStringLiteral("blockRecords[%1]").arg(i), BlockRecordSize);
        std::memcpy(file.BlockRecords[size_t(i)].data(), record.constData(), BlockRecordSize);
    }
    // An empty array sets the count to 0. A missing key returns earlier and leaves the count as it
    // was.
    file.BlockCount = uint32_t(array.size());
}

int lineOf(const QByteArray& text, int offset)
{
    return int(text.left(offset).count('\n')) + 1;
}

} // namespace

bool JsonBuild::build(const QByteArray& json, fdu::CFdu& file, dm::TDM_7xx& db, QString& error)
{
    QJsonParseError parseError;
    const QJsonDocument doc = QJsonDocument::fromJson(json, &parseError);
    if (parseError.error != QJsonParseError::NoError) {
        error = QStringLiteral("line %1: %2").arg(lineOf(json, parseError.offset)).arg(parseError.errorString());
        return false;
    }
    if (!doc.isObject()) {
        error = QStringLiteral("expected a JSON object at the top");
        return false;
    }
    const QJsonObject root = doc.object();
    const std::vector<JsonTable> tables = jsonTables(db);
    try {
        // All top-level keys are checked before anything is filled.
        for (auto it = root.begin(); it != root.end(); ++it) {
            const bool known = it.key() == QLatin1String("version") || it.key() == QLatin1String("fileSize")
                               || it.key() == QLatin1String("storedBlock") || it.key() == QLatin1String("blockRecords")
                               || std::any_of(tables.begin(), tables.end(),
                                              [&](const JsonTable& t) { return it.key() == QLatin1String(t.key); });
            if (!known)
                fail(it.key(), QStringLiteral("unknown key"));
        }
        fillFileState(root, file);
        // `{}` or a document of another kind is no channel list; empty arrays are one.
        if (std::none_of(tables.begin(), tables.end(),
                         [&](const JsonTable& t) { return root.contains(QLatin1String(t.key)); }))
            fail(QStringLiteral("document"), QStringLiteral("holds no channel list: none of the keys lnbs, "
                                                            "satellites, transponders, services, groups, "
                                                            "favourites, timers"));
        // Tables are filled in jsonTables order, whatever order the document lists them in.
        for (const JsonTable& t : tables)
            fillTable(t, root.value(QLatin1String(t.key)));
        // jsonContradiction is told whether the document had a favourites key at all.
        const QString contradiction = jsonContradiction(db, root.contains(QLatin1String("favourites")));
        if (!contradiction.isEmpty())
            throw BuildError{contradiction};
    } catch (const BuildError& e) {
        error = e.text;
        return false;
    }
    return true;
}

} // namespace cli

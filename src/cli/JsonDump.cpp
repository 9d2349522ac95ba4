/*
 * Writes the tables and the file state as one hand-built JSON text. jsonString quotes and escapes
 * a text, jsonValue turns one field into a JSON value by its kind, and rowsOf writes a table's
 * visible rows under the keys jsonTables gives. dump joins these, between the version and size at
 * the top and the two binary blocks at the end.
 */
#include "cli/JsonDump.h"

#include "cli/JsonTables.h"

#include "datamodule/TDM_7xx.h"
#include "fdu/CFdu.h"
#include "tableengine/Cp1251.h"
#include "tableengine/FieldValues.h"

#include <cmath>

namespace cli {

namespace {

QByteArray jsonString(const QString& text)
{
    QByteArray out = "\"";
    for (const QChar c : text) {
        const char16_t u = c.unicode();
        if (u == '"' || u == '\\') {
            out += '\\';
            out += char(u);
        } else if (u == '\n') {
            out += "\\n";
        } else if (u == '\t') {
            out += "\\t";
        } else if (u < 0x20) {
            out += "\\u00" + QByteArray::number(u, 16).rightJustified(2, '0');
        } else {
            out += QString(c).toUtf8();
        }
    }
    return out + '"';
}

QByteArray jsonValue(dm::Field field)
{
    if (field.isNull())
        return "null";
    switch (field.def().kind) {
    case dm::FieldKind::Boolean: return field.asBoolean() ? "true" : "false";
    case dm::FieldKind::Float: {
        const double v = field.asFloat();
        // JSON has no NaN or infinity, so those become null, as a null field does.
        return std::isfinite(v) ? QByteArray::number(v, 'g', 15) : QByteArray("null");
    }
    case dm::FieldKind::Text: return jsonString(dm::Cp1251::toUnicode(field.asString()));
    case dm::FieldKind::Time: return jsonString(field.asTime().toString(QStringLiteral("HH:mm:ss")));
    case dm::FieldKind::Date:
        // An invalid date becomes null, not an empty string.
        return field.asDate().isValid() ? jsonString(field.asDate().toString(Qt::ISODate)) : QByteArray("null");
    default: return QByteArray::number(dm::fieldNumber(field.def(), field.asInteger()));
    }
}

QByteArray rowsOf(const JsonTable& t)
{
    dm::MemTable& table = t.table;
    // Field indexes are looked up once per table, not once per row.
    std::vector<int> indexes;
    for (const char* name : t.fields)
        indexes.push_back(table.fieldIndex(name));
    QByteArray out = "[";
    const int n = table.visibleCount();
    for (int pos = 0; pos < n; ++pos) {
        // Rows are walked by visible position, so only those the table's filter lets through are
        // written; the fields are read while this row's scope is open.
        dm::MemTable::RowScope scope(table, table.visibleRowAt(pos));
        out += pos ? ",\n    {" : "\n    {";
        for (size_t i = 0; i < t.fields.size(); ++i) {
            if (i)
                out += ", ";
            out += jsonString(QString::fromLatin1(t.fields[i])) + ": " + jsonValue(table.field(indexes[i]));
        }
        out += '}';
    }
    // An empty table gives [] on its key's line; otherwise the closing bracket goes on its own
    // line, indented like the key.
    return out + (n ? "\n  ]" : "]");
}

} // namespace

QByteArray JsonDump::dump(const fdu::CFdu& file, dm::TDM_7xx& db)
{
    QByteArray out = "{\n";
    out += "  \"version\": " + jsonString(dm::Cp1251::toUnicode(file.Version)) + ",\n";
    out += "  \"fileSize\": " + QByteArray::number(file.FileSize) + ",\n";
    for (const JsonTable& t : jsonTables(db))
        out += "  " + jsonString(QString::fromLatin1(t.key)) + ": " + rowsOf(t) + ",\n";
    // StoredBlock and each block record are raw bytes, so they go out as base64 strings.
    const QByteArray stored(reinterpret_cast<const char*>(file.StoredBlock.data()), qsizetype(file.StoredBlock.size()));
    out += "  \"storedBlock\": \"" + stored.toBase64() + "\",\n";
    out += "  \"blockRecords\": [";
    // Stops at BlockCount or at the number of records present, whichever is smaller.
    for (uint32_t i = 0; i < file.BlockCount && i < file.BlockRecords.size(); ++i) {
        const QByteArray record(reinterpret_cast<const char*>(file.BlockRecords[i].data()),
                                qsizetype(file.BlockRecords[i].size()));
        out += (i ? ",\n    \"" : "\n    \"") + record.toBase64() + '"';
    }
    // blockRecords is the last key, so it is the only one written without a trailing comma.
    out += file.BlockCount ? "\n  ]\n}\n" : "]\n}\n";
    return out;
}

} // namespace cli

/*
 * Turns trimmed text into a value of the field's kind. Blank text gives an invalid QVariant. Text
 * that does not parse throws TableError, naming the untrimmed text and the field.
 */
#include "tableengine/FieldText.h"

#include "tableengine/MemTable.h"

#include <QDate>
#include <QTime>

namespace dm {

QVariant parseFieldText(const FieldDef& field, const QString& text)
{
    const QString s = text.trimmed();
    if (s.isEmpty())
        return {};
    QVariant parsed;
    bool ok = false;
    switch (field.kind) {
    case FieldKind::Boolean:
        // Accepts true or false in any letter case, and also 1 or 0. Anything else leaves ok
        // false.
        if (s.compare(QLatin1String("true"), Qt::CaseInsensitive) == 0 || s == QLatin1String("1"))
            parsed = true, ok = true;
        else if (s.compare(QLatin1String("false"), Qt::CaseInsensitive) == 0 || s == QLatin1String("0"))
            parsed = false, ok = true;
        break;
    case FieldKind::Float: parsed = s.toDouble(&ok); break;
    case FieldKind::Time: {
        // Two colons select the form with seconds: "14:05:30" parses with seconds and "14:05"
        // without.
        const QTime t = QTime::fromString(s, s.count(u':') == 2 ? QStringLiteral("H:mm:ss") : QStringLiteral("H:mm"));
        ok = t.isValid();
        parsed = t;
        break;
    }
    case FieldKind::Date: {
        const QDate d = QDate::fromString(s, QStringLiteral("dd.MM.yyyy"));
        ok = d.isValid();
        parsed = d;
        break;
    }
    // Every other kind parses as a whole number, so "12.5" fails and throws.
    default: parsed = s.toInt(&ok); break;
    }
    if (!ok)
        throw TableError("'" + text.toStdString() + "' is not a valid value for field " + field.name.toStdString());
    return parsed;
}

} // namespace dm

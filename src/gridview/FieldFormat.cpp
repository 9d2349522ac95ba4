/*
 * Converts table cell values to the text a view shows and typed text back to cell values. toText
 * picks its formatting from the value's runtime type, while fromText picks a parser from the
 * field's kind. Each parser returns an invalid QVariant on failure and fills in a translated
 * message. Numbers are also checked against the field's declared range through rangeRefusal, and
 * 64-bit integers are then narrowed by dm::cellOf. Text cells pass through the Cp1251 conversion
 * in both directions.
 */
#include "gridview/FieldFormat.h"

#include "tableengine/Cp1251.h"
#include "tableengine/FieldValues.h"

#include <QCoreApplication>
#include <QDate>
#include <QTime>

#include <iterator>

namespace grid {
namespace {

// QString::number goes through the locale machinery; a grid formats thousands
// of plain integers at a time.
QString decimalText(int value)
{
    // 12 slots: the largest int magnitude, 2147483648, takes 10 digits, plus one for the sign.
    char16_t digits[12];
    char16_t* end = digits + std::size(digits);
    char16_t* p = end;
    // Widened so that the most negative int has a magnitude too.
    qint64 rest = value;
    const bool negative = rest < 0;
    if (negative)
        rest = -rest;
    // do-while so that zero still yields "0". Digits are written from the end backwards: -305
    // writes 5, 0, 3, then '-', giving "-305".
    do {
        *--p = char16_t(u'0' + rest % 10);
        rest /= 10;
    } while (rest > 0);
    if (negative)
        *--p = u'-';
    return QString(reinterpret_cast<const QChar*>(p), end - p);
}

// The grid's messages are captions of the window (written in Russian, shown in its language).
QString message(const char* russian)
{
    // The "Caption" context must match the one in each QT_TRANSLATE_NOOP, or the translation
    // lookup finds nothing.
    return QCoreApplication::translate("Caption", russian);
}

// Read as 64 bits, so a number too large for its field is refused by its range, not misread.
QVariant parseInteger(const QString& text, QString* error)
{
    const QString t = text.trimmed();
    // A blank entry yields an int 0, which fromText returns without passing it through dm::cellOf,
    // since only LongLong results go there.
    if (t.isEmpty())
        return 0; // an unset number reads as 0 anyway
    bool ok = false;
    // toLongLong fails on stray characters, on a decimal point ("1.5") and on values beyond 64
    // bits.
    const qint64 v = t.toLongLong(&ok);
    if (ok)
        return v;
    *error = message(QT_TRANSLATE_NOOP("Caption", "«%1» — не целое число.")).arg(text);
    return {};
}

QVariant parseFloat(const QString& text, QString* error)
{
    QString t = text.trimmed();
    if (t.isEmpty())
        return 0.0;
    // A decimal comma is accepted: "3,5" becomes "3.5". "1,234.5" becomes "1.234.5" and is
    // refused.
    t.replace(QLatin1Char(','), QLatin1Char('.'));
    bool ok = false;
    const double v = t.toDouble(&ok);
    if (ok)
        return v;
    *error = message(QT_TRANSLATE_NOOP("Caption", "«%1» — не число.")).arg(text);
    return {};
}

QVariant parseText(const dm::FieldDef& def, const QString& text, QString* error)
{
    QByteArray bytes;
    int bad = -1;
    // bad is the position of the first character that cannot be encoded. The message shows that
    // character, or nothing when the position is out of range.
    if (!dm::Cp1251::fromUnicode(text, bytes, &bad)) {
        *error = message(QT_TRANSLATE_NOOP("Caption",
                                           "Знак «%1» нельзя сохранить: приёмник знает только знаки Windows-1251."))
                     .arg(bad >= 0 && bad < text.size() ? QString(text.at(bad)) : QString());
        return {};
    }
    // Windows-1251 uses one byte per character, so a field of size 10 keeps the first 10
    // characters of a longer text, with no message.
    if (def.size > 0 && bytes.size() > def.size)
        bytes.truncate(def.size);
    return bytes;
}

QVariant parseBoolean(const QString& text, QString* error)
{
    // Matched without regard to case, so "TRUE" passes. "yes" is refused, and a blank entry reads
    // as false.
    const QString t = text.trimmed().toLower();
    if (t == QLatin1String("true") || t == QLatin1String("1"))
        return true;
    if (t == QLatin1String("false") || t == QLatin1String("0") || t.isEmpty())
        return false;
    *error = message(QT_TRANSLATE_NOOP("Caption", "«%1» — не логическое значение.")).arg(text);
    return {};
}

QVariant parseTime(const QString& text, QString* error)
{
    const QString t = text.trimmed();
    // The formats are tried in order, and the first one that yields a valid time wins.
    for (const char* format : {"H:mm:ss", "H:mm", "HH:mm:ss", "HH:mm"}) {
        const QTime v = QTime::fromString(t, QLatin1String(format));
        if (v.isValid())
            return v;
    }
    *error = message(QT_TRANSLATE_NOOP("Caption", "«%1» — не время.")).arg(text);
    return {};
}

QVariant parseDate(const QString& text, QString* error)
{
    const QString t = text.trimmed();
    // Full four-digit years are tried before the two-digit forms.
    for (const char* format : {"dd.MM.yyyy", "d.M.yyyy", "dd/MM/yyyy", "d/M/yyyy"}) {
        const QDate v = QDate::fromString(t, QLatin1String(format));
        if (v.isValid())
            return v;
    }
    for (const char* format : {"dd.MM.yy", "dd/MM/yy"}) {
        QDate v = QDate::fromString(t, QLatin1String(format));
        // Qt reads "yy" into 1900–1999, so after adding 100 every two-digit year lands in
        // 2000–2099.
        if (v.isValid())
            return v.year() < 2000 ? v.addYears(100) : v; // two-digit years are this century
    }
    *error = message(QT_TRANSLATE_NOOP("Caption", "«%1» — не дата.")).arg(text);
    return {};
}

} // namespace

// Any other mask, including an empty one, shows seconds.
bool FieldFormat::timeShowsSeconds(const dm::FieldDef& def)
{
    // The receiver's timers are edited to the minute ("!90:00;1;_").
    return !def.editMask.startsWith(QLatin1String("!90:00"));
}

QString FieldFormat::toText(const dm::FieldDef& def, const QVariant& value)
{
    // Invalid or null values both give empty text, the form of an unset cell.
    if (!value.isValid() || value.isNull())
        return {};
    // The value's own type picks the branch. The field definition only matters for unsigned 32-bit
    // integers and for whether times show seconds.
    switch (value.typeId()) {
    case QMetaType::Int: // most cells; spared the generic conversion
        // Unsigned 32-bit fields hold their values in an int, so the int goes through
        // dm::fieldNumber with the field's definition before it is printed.
        if (def.bits == 32 && !def.isSigned)
            return QString::number(dm::fieldNumber(def, qvariant_cast<int>(value)));
        return decimalText(qvariant_cast<int>(value));
    case QMetaType::QByteArray: return dm::Cp1251::toUnicode(qvariant_cast<QByteArray>(value));
    case QMetaType::Bool: return value.toBool() ? QStringLiteral("True") : QStringLiteral("False");
    // 15 significant digits in 'g' form: 0.1 gives "0.1" and 1e20 gives "1e+20".
    case QMetaType::Double: return QString::number(value.toDouble(), 'g', 15);
    case QMetaType::QTime:
        return value.toTime().toString(timeShowsSeconds(def) ? QStringLiteral("HH:mm:ss") : QStringLiteral("HH:mm"));
    case QMetaType::QDate: return value.toDate().toString(QStringLiteral("dd.MM.yyyy"));
    default: return value.toString();
    }
}

QString FieldFormat::rangeRefusal(const dm::FieldDef& def, const QVariant& value)
{
    // An empty refusal from dm::valueRefusal means the value is accepted. Otherwise its text is
    // replaced by this message naming the field and its bounds.
    if (dm::valueRefusal(def, value).isEmpty())
        return {};
    return message(QT_TRANSLATE_NOOP("Caption", "Поле «%1» принимает числа от %2 до %3, а не %4. Исправьте число и "
                                                "нажмите Enter (Esc отменяет правку)."))
        .arg(QString::fromLatin1(def.name), dm::boundText(def, def.minValue), dm::boundText(def, def.maxValue),
             value.toString());
}

QVariant FieldFormat::fromText(const dm::FieldDef& def, const QString& text, QString* error)
{
    // Callers may pass a null error, and messages then go into this local string.
    QString ignored;
    if (!error)
        error = &ignored;
    switch (def.kind) {
    case dm::FieldKind::AutoInc:
    case dm::FieldKind::Integer:
    case dm::FieldKind::Float: {
        // AutoInc fields are typed as integers, like Integer fields.
        const QVariant number = def.kind == dm::FieldKind::Float ? parseFloat(text, error) : parseInteger(text, error);
        if (!number.isValid())
            return {};
        *error = rangeRefusal(def, number);
        if (!error->isEmpty())
            return {};
        if (number.typeId() == QMetaType::LongLong)
            return dm::cellOf(def, number.toLongLong());
        return number;
    }
    case dm::FieldKind::Text: return parseText(def, text, error);
    case dm::FieldKind::Boolean: return parseBoolean(text, error);
    case dm::FieldKind::Time: {
        const QVariant time = parseTime(text, error);
        // A time kept to the minute would lose the seconds without a word.
        if (time.isValid() && !timeShowsSeconds(def) && time.toTime().second() != 0) {
            *error = message(QT_TRANSLATE_NOOP("Caption", "«%1»: время хранится с точностью до минуты, укажите "
                                                          "его без секунд."))
                         .arg(text);
            return {};
        }
        return time;
    }
    case dm::FieldKind::Date: return parseDate(text, error);
    case dm::FieldKind::Lookup:
    // Lookup and calculated fields have no parser and end in the message that the field cannot be
    // changed.
    case dm::FieldKind::Calculated: break;
    }
    *error = message(QT_TRANSLATE_NOOP("Caption", "Поле «%1» нельзя изменить.")).arg(QString::fromLatin1(def.name));
    return {};
}

} // namespace grid

/*
 * Parses a filter text into RowFilter conditions in one left-to-right pass. FilterParser keeps a
 * single cursor, pos_, that each helper moves past what it accepts, and run alternates condition()
 * with the word "and" until the text ends. Any mismatch goes through fail, which throws
 * FilterError with the whole text and a 1-based position, so parse only ever returns a complete
 * list.
 */
#include "tableengine/RowFilter.h"

#include "tableengine/MemTable.h"

namespace dm {

namespace {

class FilterParser {
public:
    FilterParser(const QString& text, const std::vector<FieldDef>& fields) : text_(text), fields_(fields) {}

    std::vector<RowFilter::Condition> run()
    {
        std::vector<RowFilter::Condition> out;
        skipBlanks();
        if (atEnd())
            return out;
        for (;;) {
            out.push_back(condition());
            const int beforeBlanks = pos_;
            skipBlanks();
            if (atEnd())
                return out;
            // Catches a second condition joined by anything but "and", as in "A=1 or B=2".
            if (pos_ == beforeBlanks || !takeWord("and"))
                fail(QStringLiteral("expected \"and\" at position %1").arg(pos_ + 1));
            // "A=1 andB=2" fails here; a trailing "and" reaches condition() at the end and fails
            // as a missing field name.
            if (!atEnd() && !text_[pos_].isSpace())
                fail(QStringLiteral("expected a blank after \"and\" at position %1").arg(pos_ + 1));
            skipBlanks();
        }
    }

private:
    RowFilter::Condition condition()
    {
        RowFilter::Condition c;
        // Blanks around the operator are optional, so "A>=5" and "A >= 5" parse alike.
        const QString name = identifier();
        c.field = fieldByName(name);
        skipBlanks();
        c.op = op();
        skipBlanks();
        c.number = number();
        return c;
    }

    QString identifier()
    {
        const int start = pos_;
        while (!atEnd() && (text_[pos_].isLetterOrNumber() || text_[pos_] == u'_'))
            ++pos_;
        // Letters, digits and '_' of any script are taken, but a leading digit is refused, so "2x"
        // is no field name.
        if (pos_ == start || text_[start].isDigit())
            fail(QStringLiteral("expected a field name at position %1").arg(start + 1));
        return text_.mid(start, pos_ - start);
    }

    int fieldByName(const QString& name)
    {
        // Names match case-insensitively and the first match decides: a non-numeric field throws
        // even if a later field has the same name.
        for (int i = 0; i < int(fields_.size()); ++i) {
            if (QString::fromLatin1(fields_[i].name).compare(name, Qt::CaseInsensitive) != 0)
                continue;
            switch (fields_[i].kind) {
            case FieldKind::AutoInc:
            case FieldKind::Integer:
            case FieldKind::Float:
            case FieldKind::Boolean: return i;
            default: fail(QStringLiteral("field \"%1\" cannot be compared with a number").arg(name));
            }
        }
        fail(QStringLiteral("unknown field \"%1\"").arg(name));
        return -1;
    }

    RowFilter::Op op()
    {
        auto take = [this](const char* s) {
            const QString t = QString::fromLatin1(s);
            if (text_.mid(pos_, t.size()) != t)
                return false;
            pos_ += int(t.size());
            return true;
        };
        // Two-character operators are tried first, so "<=" is not split into "<" and a stray "=".
        if (take("<>"))
            return RowFilter::Op::Ne;
        if (take("<="))
            return RowFilter::Op::Le;
        if (take(">="))
            return RowFilter::Op::Ge;
        if (take("="))
            return RowFilter::Op::Eq;
        if (take("<"))
            return RowFilter::Op::Lt;
        if (take(">"))
            return RowFilter::Op::Gt;
        fail(QStringLiteral("expected a comparison operator at position %1").arg(pos_ + 1));
        return RowFilter::Op::Eq;
    }

    double number()
    {
        const int start = pos_;
        if (!atEnd() && (text_[pos_] == u'-' || text_[pos_] == u'+'))
            ++pos_;
        const int digitsStart = pos_;
        // The unicode() < 128 test keeps to ASCII digits, which isDigit alone would widen to other
        // scripts. There is no exponent: "-2.50" gives -2.5, while "5." and ".5" fail.
        while (!atEnd() && text_[pos_].isDigit() && text_[pos_].unicode() < 128)
            ++pos_;
        if (pos_ == digitsStart)
            fail(QStringLiteral("expected a number at position %1").arg(start + 1));
        if (!atEnd() && text_[pos_] == u'.') {
            ++pos_;
            const int fraction = pos_;
            while (!atEnd() && text_[pos_].isDigit() && text_[pos_].unicode() < 128)
                ++pos_;
            if (pos_ == fraction)
                fail(QStringLiteral("expected digits after the decimal point at position %1").arg(pos_ + 1));
        }
        // A number must end at a blank or the end, so after each condition run finds one or the
        // other.
        if (!atEnd() && !text_[pos_].isSpace())
            fail(QStringLiteral("unexpected \"%1\" at position %2").arg(text_[pos_]).arg(pos_ + 1));
        return text_.mid(start, pos_ - start).toDouble();
    }

    bool takeWord(const char* word)
    {
        const QString w = QString::fromLatin1(word);
        // Case-insensitive, so "AND" and "And" pass; the blank after the word is checked by run.
        if (text_.mid(pos_, w.size()).compare(w, Qt::CaseInsensitive) != 0)
            return false;
        pos_ += int(w.size());
        return true;
    }

    void skipBlanks()
    {
        while (!atEnd() && text_[pos_].isSpace())
            ++pos_;
    }
    bool atEnd() const { return pos_ >= text_.size(); }

    [[noreturn]] void fail(const QString& why) const
    {
        throw FilterError(QStringLiteral("Invalid filter \"%1\": %2").arg(text_, why).toStdString());
    }

    // A reference: the text must outlive the parser, as it does in parse, which builds and runs it
    // in one expression.
    const QString& text_;
    const std::vector<FieldDef>& fields_;
    int pos_ = 0;
};

} // namespace

bool RowFilter::holds(double a, Op op, double b)
{
    switch (op) {
    case RowFilter::Op::Eq: return a == b;
    case RowFilter::Op::Ne: return a != b;
    case RowFilter::Op::Lt: return a < b;
    case RowFilter::Op::Gt: return a > b;
    case RowFilter::Op::Le: return a <= b;
    case RowFilter::Op::Ge: return a >= b;
    }
    // Reached only for a value outside the six operators.
    return false;
}

RowFilter RowFilter::parse(const QString& text, const std::vector<FieldDef>& fields)
{
    RowFilter f;
    f.conditions_ = FilterParser(text, fields).run();
    return f;
}

} // namespace dm

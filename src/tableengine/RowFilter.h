#pragma once
// A filter text parsed once into a list of comparisons that all must hold:
// FIELD op NUMBER joined by "and" (any case), op one of = <> < > <= >=, blanks
// optional around the operator. A field that is unset fails every comparison, so
// a new row whose type is not yet set shows under neither the TV nor the radio filter.

#include "tableengine/FieldDef.h"

#include <QString>
#include <optional>
#include <vector>

namespace dm {

class RowFilter {
public:
    enum class Op { Eq, Ne, Lt, Gt, Le, Ge };
    struct Condition {
        int field = -1;
        Op op = Op::Eq;
        double number = 0;
    };

    // Throws FilterError for a malformed text, an unknown field or a field that
    // holds no number. "" and blanks give the empty filter, which passes every row.
    static RowFilter parse(const QString& text, const std::vector<FieldDef>& fields);

    bool isEmpty() const { return conditions_.empty(); }
    const std::vector<Condition>& conditions() const { return conditions_; }

    // `valueOf(field)` gives the field's number, or nothing when it is unset.
    template <class ValueOf>
    bool passes(ValueOf&& valueOf) const
    {
        for (const Condition& c : conditions_) {
            const std::optional<double> v = valueOf(c.field);
            if (!v || !holds(*v, c.op, c.number))
                return false;
        }
        return true;
    }
    static bool holds(double value, Op op, double number);

private:
    std::vector<Condition> conditions_;
};

} // namespace dm

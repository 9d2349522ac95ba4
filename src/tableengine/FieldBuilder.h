#pragma once
// Reads like the field tables of the channel database:
//   FieldBuilder("N", FieldKind::Integer).width(6).centred()

#include "tableengine/FieldDef.h"

namespace dm {

class FieldBuilder {
public:
    FieldBuilder(const char* name, FieldKind kind, int size = 0)
    {
        f_.name = name;
        f_.kind = kind;
        f_.size = size;
    }
    FieldBuilder& size(int characters)
    {
        f_.size = characters;
        return *this;
    }
    // Held in `n` bits of its record, unsigned: 0 .. 2^n - 1.
    FieldBuilder& bits(int n)
    {
        f_.bits = n;
        return range(0, (qint64(1) << n) - 1);
    }
    // Held in `n` bits as a signed number of value × `scale`.
    FieldBuilder& signedBits(int n, int scale)
    {
        f_.bits = n;
        f_.isSigned = true;
        f_.scale = scale;
        return range(-(qint64(1) << (n - 1)), (qint64(1) << (n - 1)) - 1);
    }
    // The values the field may hold (of the stored integer, for a scaled field).
    FieldBuilder& range(qint64 min, qint64 max)
    {
        f_.ranged = true;
        f_.minValue = min;
        f_.maxValue = max;
        return *this;
    }
    FieldBuilder& json(int order)
    {
        f_.jsonOrder = order;
        return *this;
    }
    FieldBuilder& hidden()
    {
        f_.visible = false;
        return *this;
    }
    FieldBuilder& width(int w)
    {
        f_.displayWidth = w;
        return *this;
    }
    FieldBuilder& label(const QString& l)
    {
        f_.label = l;
        return *this;
    }
    FieldBuilder& centred()
    {
        f_.centred = true;
        return *this;
    }
    FieldBuilder& mask(const QString& m)
    {
        f_.editMask = m;
        return *this;
    }
    FieldBuilder& calculated(FieldKind result)
    {
        f_.calcKind = result;
        return *this;
    }
    FieldBuilder& lookup(const char* keyField, const MemTable* table)
    {
        f_.keyField = keyField;
        f_.lookupTable = table;
        return *this;
    }
    operator FieldDef() const { return f_; }

private:
    FieldDef f_;
};

} // namespace dm

/*
 * Builds one FieldDef through chained setters that each change a private copy and return the
 * builder, then converts to FieldDef implicitly wherever one is expected.
 */
#pragma once
// Reads like the field tables of the channel database:
//   FieldBuilder("N", FieldKind::Integer).width(6).centred()

#include "datamodule/FieldDef.h"

namespace dm {

class FieldBuilder {
public:
    // size defaults to 0, and every other fact keeps FieldDef's default until a setter changes it.
    FieldBuilder(const char* name, FieldKind kind, int size = 0)
    {
        f_.name = name;
        f_.kind = kind;
        f_.size = size;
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
        // Only the pointer is kept; the builder does not own the lookup table.
        f_.keyField = keyField;
        f_.lookupTable = table;
        return *this;
    }
    operator FieldDef() const { return f_; }

private:
    FieldDef f_;
};

} // namespace dm

#pragma once
// The place of each table field in a fixed-size record: byte offset, width of
// the little-endian word that holds it, and its lowest bit in that word; how many
// bits it has is the field's declaration (FieldDeclarations.h). One table of these
// per section kind drives both its reader and its writer, so a field's layout is
// stated once.

#include "fdu/ByteBuffer.h"
#include "fdu/ByteView.h"

#include "tableengine/MemTable.h"

#include <initializer_list>
#include <vector>

namespace dm {
class TableLoader;
}

namespace fdu {

struct RecordField {
    dm::Field field;
    int offset;    // byte offset in the record
    int bytes;     // width of the word: 1, 2 or 4
    int shift = 0; // lowest bit of the field within the word
};

class RecordLayout {
public:
    RecordLayout(dm::MemTable& table, std::initializer_list<RecordField> fields);

    // Sets every listed field of the table's active record from `record`.
    void read(ByteView record) const;
    // Sets the same fields of the row `loader` is building.
    void read(ByteView record, dm::TableLoader& loader) const;
    // Writes every listed field of the active record, cut to its bits, into the
    // record that starts at `recordOffset` of `out` (bits of a shared word are ORed).
    // The save has refused values that do not fit (ValueFit.h): the cut only keeps
    // a field out of its neighbours' bits.
    void write(ByteBuffer& out, qsizetype recordOffset) const;

private:
    struct Bound {
        RecordField place;
        int index;
        int slot;
        bool boolean;
        uint32_t mask;
    };
    static uint32_t valueOf(ByteView record, bool whole, const Bound& b);

    dm::MemTable& table_;
    std::vector<Bound> fields_;
    std::vector<Bound> storedFields_;
    uint64_t storedMask_ = 0; // the set-bits of storedFields_' cells
    uint64_t extent_ = 0;     // bytes a record needs for every field to lie inside it
};

} // namespace fdu

/*
 * Binds each RecordField to the table's field index, its storage slot and a bit mask, then moves
 * values between little-endian record bytes and the table. One read sets fields on the table's
 * active record. The other fills the cells of the row a TableLoader is building, skipping unstored
 * fields up front and marking their cells set in one step. Writing ORs each masked, shifted value
 * into the bytes already in the buffer, so fields that share a word combine.
 */
#include "fdu/RecordLayout.h"

#include "tableengine/MemTable.h"
#include "tableengine/TableLoader.h"

#include <algorithm>

namespace fdu {

namespace {

uint32_t wordAt(ByteView record, int offset, int bytes)
{
    switch (bytes) {
    case 1: return record.u8(uint64_t(offset));
    case 2: return record.u16(uint64_t(offset));
    // Any width other than 1 or 2 is read as four bytes.
    default: return record.u32(uint64_t(offset));
    }
}

uint32_t maskOf(const RecordField& f)
{
    const int declared = f.field.def().bits;
    // The declared bit count is used only if it is positive and fits above the shift; otherwise
    // the field takes the whole word. For example, with 2 bytes and shift 4, a declared 12 gives
    // 0xFFF, while a declared 13 gives 0xFFFF.
    const int bits = declared > 0 && declared <= f.bytes * 8 - f.shift ? declared : f.bytes * 8;
    // 32 bits is handled apart because shifting 1u by 32 is undefined.
    return bits >= 32 ? 0xFFFFFFFFu : (1u << bits) - 1;
}

} // namespace

RecordLayout::RecordLayout(dm::MemTable& table, std::initializer_list<RecordField> fields) : table_(table)
{
    fields_.reserve(fields.size());
    for (const RecordField& f : fields) {
        fields_.push_back({f, f.field.index(), dm::StoredCells::storageSlot(table, f.field.index()),
                           f.field.def().kind == dm::FieldKind::Boolean, maskOf(f)});
        // The furthest end of any field: a 1-byte field at 36 makes the extent at least 37.
        extent_ = std::max<uint64_t>(extent_, uint64_t(f.offset + f.bytes));
    }
    for (const Bound& b : fields_)
        if (b.slot >= 0) { // calculated and looked-up fields have nothing to fill
            storedFields_.push_back(b);
            storedMask_ |= uint64_t(1) << b.slot;
        }
}

// `whole`: the record holds every field, so no read needs its own bounds check.
inline uint32_t RecordLayout::valueOf(ByteView record, bool whole, const Bound& b)
{
    const uint8_t* at = record.data() + b.place.offset;
    // On the whole path the bytes are assembled inline without the checked ByteView reads; `at` is
    // dereferenced only there.
    const uint32_t word = !whole               ? wordAt(record, b.place.offset, b.place.bytes)
                          : b.place.bytes == 1 ? at[0]
                          : b.place.bytes == 2
                              ? uint32_t(at[0] | at[1] << 8)
                              : uint32_t(at[0]) | uint32_t(at[1]) << 8 | uint32_t(at[2]) << 16 | uint32_t(at[3]) << 24;
    // With shift 4 and mask 0xFFF, the word 0xABCD yields 0xABC.
    return (word >> b.place.shift) & b.mask;
}

void RecordLayout::read(ByteView record) const
{
    // Decided once per record rather than per field.
    const bool whole = record.contains(0, extent_);
    for (const Bound& b : fields_) {
        if (b.slot < 0)
            continue; // not a stored field: nothing to fill
        const uint32_t value = valueOf(record, whole, b);
        dm::Field field = table_.field(b.index);
        if (b.boolean)
            field.setAsBoolean(value != 0);
        else
            field.setAsInteger(int(value));
    }
}

void RecordLayout::read(ByteView record, dm::TableLoader& loader) const
{
    dm::TableRow& row = loader.building();
    const auto store = [&row](const Bound& b, uint32_t value) {
        // Booleans are stored as 0 or 1. Other values pass through int, so 0xFFFFFFFF is stored as
        // -1.
        row.cells[b.slot] = b.boolean ? qint64(value != 0) : qint64(int(value));
    };
    // The extent plus 3 lets a four-byte load start at any field offset: with an extent of 37, a
    // 1-byte field at 36 needs 40 bytes.
    if (record.contains(0, extent_ + 3)) {
        // Every field can be read as a whole 32-bit word; its mask keeps only its bytes.
        const uint8_t* base = record.data();
        for (const Bound& b : storedFields_) {
            const uint8_t* at = base + b.place.offset;
            const uint32_t word = uint32_t(at[0]) | uint32_t(at[1]) << 8 | uint32_t(at[2]) << 16
                                  | uint32_t(at[3]) << 24;
            store(b, (word >> b.place.shift) & b.mask);
        }
    } else {
        const bool whole = record.contains(0, extent_);
        for (const Bound& b : storedFields_)
            store(b, valueOf(record, whole, b));
    }
    // Marks every stored field's cell as set, including cells whose value is zero.
    row.setMask |= storedMask_;
}

void RecordLayout::write(ByteBuffer& out, qsizetype recordOffset) const
{
    for (const Bound& b : fields_) {
        dm::Field field = table_.field(b.index);
        const uint32_t raw = b.boolean ? uint32_t(field.asBoolean()) : uint32_t(field.asInteger());
        const uint32_t value = (raw & b.mask) << b.place.shift;
        const qsizetype at = recordOffset + b.place.offset;
        // The buffer is grown first so the existing word can be read back. That word carries the
        // bits other fields already wrote there, and the OR keeps them.
        out.ensure(at + b.place.bytes);
        const uint32_t word = wordAt(ByteView(out.bytes()), int(at), b.place.bytes) | value;
        switch (b.place.bytes) {
        case 1: out.put8(at, uint8_t(word)); break;
        case 2: out.put16(at, uint16_t(word)); break;
        default: out.put32(at, word); break;
        }
    }
}

} // namespace fdu

/*
 * Builds rows whose cells share one allocation with the header, copies them for edits, and reads
 * and rewrites the packed text pool, where a text cell holds the offset in its high 32 bits and
 * the length in its low 32.
 */
#include "TableRow.h"

#include <cstring>
#include <new>

namespace dm {

TableRow* TableRow::create(int cellCount)
{
    // One block holds the header followed by cellCount 8-byte cells; the class's operator delete
    // frees the same block.
    void* block = ::operator new(sizeof(TableRow) + sizeof(qint64) * size_t(cellCount));
    TableRow* row = new (block) TableRow;
    row->cellCount = cellCount;
    row->cells = reinterpret_cast<qint64*>(row + 1);
    std::memset(row->cells, 0, sizeof(qint64) * size_t(cellCount));
    return row;
}

TableRow* TableRow::clone() const
{
    TableRow* row = create(cellCount);
    row->id = id;
    row->setMask = setMask;
    row->text = text;
    std::memcpy(row->cells, cells, sizeof(qint64) * size_t(cellCount));
    return row;
}

QByteArray TableRow::textAt(int slot) const
{
    if (!isSet(slot))
        return {};
    const quint64 packed = quint64(cells[slot]);
    const qsizetype offset = qsizetype(packed >> 32);
    const qsizetype length = qsizetype(packed & 0xffffffffu);
    // A cell whose range runs past the pool reads as empty.
    if (offset + length > text.size())
        return {};
    return text.mid(offset, length);
}

// Collects every set text value, with the new value for slot, and packs them again in textSlots
// order. For example, values "ab" and "xyz" get cells (0 << 32 | 2) and (2 << 32 | 3) in a 5-byte
// pool.
void TableRow::setText(int slot, const QByteArray& value, const std::vector<int>& textSlots)
{
    QByteArray pool;
    std::vector<std::pair<int, QByteArray>> values;
    values.reserve(textSlots.size());
    for (int s : textSlots) {
        if (s == slot)
            values.emplace_back(s, value);
        else if (isSet(s))
            values.emplace_back(s, textAt(s));
    }
    qsizetype total = 0;
    for (const auto& v : values)
        total += v.second.size();
    pool.reserve(total);
    for (const auto& [s, bytes] : values) {
        cells[s] = qint64((quint64(pool.size()) << 32) | quint64(bytes.size()));
        pool.append(bytes);
        markSet(s);
    }
    pool.squeeze();
    text = pool;
}

} // namespace dm

/*
 * Lays out rows of a MemTable as one allocation each: the TableRow header, then one 8-byte cell
 * per field, then the fixed room for sized texts, while unsized texts share the row's `text` pool.
 * RowShape is worked out once from the fields' text sizes and is passed to every text write. A row
 * comes either from the heap (create, clone) or from a RowBlock, which counts its rooms and its
 * maker's hold and frees itself when that count reaches zero. The destroying delete sends each row
 * back to wherever it came from.
 */
#include "tableengine/TableRow.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <new>

namespace dm {

namespace {

// A text cell whose bytes are in the row's own room, not in the pool.
constexpr quint64 InlineFlag = quint64(1) << 63;

// A text cell's locator. For example, offset 5 and length 3 give 0x0000000500000003; the top bit
// is left free for InlineFlag.
qint64 packed(quint64 offset, quint64 length)
{
    return qint64((offset << 32) | length);
}

// Rounds up to TableRow's alignment so that rows laid back to back in a block each start aligned;
// with an alignment of 8, 41 bytes become 48.
size_t alignedForRows(size_t bytes)
{
    return (bytes + alignof(TableRow) - 1) / alignof(TableRow) * alignof(TableRow);
}

} // namespace

// For example, sizes {-1, 10, 0, 4} give inlineAt {-1, 0, -1, 10}, inlineSize {0, 10, 0, 4},
// inlineBytes 14 and poolCells {2}.
RowShape RowShape::of(const std::vector<int>& textSizes)
{
    RowShape shape;
    shape.cellCount = int(textSizes.size());
    shape.inlineAt.assign(textSizes.size(), -1);
    shape.inlineSize.assign(textSizes.size(), 0);
    for (size_t cell = 0; cell < textSizes.size(); ++cell) {
        const int size = textSizes[cell];
        if (size > 0) {
            shape.inlineAt[cell] = shape.inlineBytes;
            shape.inlineSize[cell] = size;
            shape.inlineBytes += size;
        } else if (size == 0) {
            shape.poolCells.push_back(int(cell));
        }
    }
    return shape;
}

// One size per shape: RowBlock::take compares it to refuse rows of another shape.
size_t TableRow::bytesFor(int cellCount, int inlineBytes)
{
    return alignedForRows(sizeof(TableRow) + sizeof(qint64) * size_t(cellCount) + size_t(inlineBytes));
}

size_t TableRow::bytesFor(const RowShape& shape)
{
    return bytesFor(shape.cellCount, shape.inlineBytes);
}

// The cells start right behind the header, which is why the allocation size counts
// sizeof(TableRow) first.
TableRow* TableRow::makeAt(void* place, int cellCount, int inlineBytes)
{
    TableRow* row = new (place) TableRow;
    row->cellCount = cellCount;
    row->inlineBytes = inlineBytes;
    row->cells = reinterpret_cast<qint64*>(row + 1);
    return row;
}

TableRow* TableRow::create(const RowShape& shape)
{
    // Zeroing leaves every cell unset and every inline room filled with zero bytes, as rows from a
    // calloc'd block already are.
    TableRow* row = makeAt(::operator new(bytesFor(shape)), shape.cellCount, shape.inlineBytes);
    std::memset(row->cells, 0, row->payloadBytes());
    return row;
}

void TableRow::operator delete(TableRow* row, std::destroying_delete_t)
{
    // block_ is read before the destructor ends the row's lifetime. Block rows must not reach
    // ::operator delete, because their memory belongs to the block's calloc.
    RowBlock* block = row->block_;
    row->~TableRow();
    if (block)
        block->release();
    else
        ::operator delete(row);
}

TableRow* TableRow::clone() const
{
    // A clone always lives on the heap with block_ left null, so deleting it never touches the
    // original's block.
    TableRow* row = makeAt(::operator new(bytesFor(cellCount, inlineBytes)), cellCount, inlineBytes);
    row->id = id;
    row->setMask = setMask;
    row->text = text;
    std::memcpy(row->cells, cells, payloadBytes());
    return row;
}

RowBlock* RowBlock::create(const RowShape& shape, int rows)
{
    const size_t rowBytes = TableRow::bytesFor(shape);
    // Zeroed memory: the heap hands out fresh pages of a large block without writing them.
    void* memory = std::calloc(1, alignedForRows(sizeof(RowBlock)) + rowBytes * size_t(rows));
    if (!memory)
        throw std::bad_alloc();
    RowBlock* block = new (memory) RowBlock;
    block->rowBytes_ = rowBytes;
    block->capacity_ = rows;
    // One count for each room and one for the maker; taking a room moves its count to the new row
    // without an atomic step.
    block->live_.storeRelaxed(rows + 1);
    return block;
}

TableRow* RowBlock::take(const RowShape& shape)
{
    // Full, or a shape of another size, gives nullptr, and the caller must then allocate the row
    // elsewhere.
    if (used_ >= capacity_ || TableRow::bytesFor(shape) != rowBytes_)
        return nullptr;
    char* place = reinterpret_cast<char*>(this) + alignedForRows(sizeof(RowBlock)) + rowBytes_ * size_t(used_++);
    TableRow* row = TableRow::makeAt(place, shape.cellCount, shape.inlineBytes); // the block came zeroed
    row->block_ = this;
    return row;
}

void RowBlock::done()
{
    // For example, with capacity 10 and 7 rows taken, the count drops by 4, from 11 to 7, leaving
    // one count for each live row.
    drop(capacity_ - used_ + 1); // the rooms never taken and the maker's own hold
}

void RowBlock::release()
{
    drop(1);
}

void RowBlock::drop(int count)
{
    // fetchAndSub returns the old value, so equality means the count has just reached zero.
    if (live_.fetchAndSubOrdered(count) == count) {
        this->~RowBlock();
        std::free(this);
    }
}

QByteArray TableRow::textAt(int cell) const
{
    if (!isSet(cell))
        return {};
    const quint64 p = quint64(cells[cell]);
    // The flag is masked off before the shift, so an inline locator yields the offset within the
    // row's room.
    const qsizetype offset = qsizetype((p & ~InlineFlag) >> 32);
    const qsizetype length = qsizetype(p & 0xffffffffu);
    if (p & InlineFlag)
        return offset + length <= inlineBytes ? QByteArray(inlineText() + offset, length) : QByteArray();
    if (offset + length > text.size())
        return {};
    return text.mid(offset, length);
}

void TableRow::setText(int cell, const QByteArray& value, const RowShape& shape)
{
    const int at = shape.inlineAt[size_t(cell)];
    if (at < 0) {
        setPooledText(cell, value, shape.poolCells);
        return;
    }
    const int room = shape.inlineSize[size_t(cell)];
    const int length = std::min<int>(int(value.size()), room);
    char* bytes = inlineText() + at;
    std::memcpy(bytes, value.constData(), size_t(length));
    // The rest of the room stays zero, so rows with the same texts compare equal byte for byte.
    std::memset(bytes + length, 0, size_t(room - length));
    cells[cell] = qint64(InlineFlag) | packed(quint64(at), quint64(length));
    markSet(cell);
}

void TableRow::setPooledText(int cell, const QByteArray& value, const std::vector<int>& poolCells)
{
    QByteArray pool;
    std::vector<std::pair<int, QByteArray>> values;
    values.reserve(poolCells.size());
    // Every set pooled value is read before any cell is rewritten, since textAt still decodes
    // against the old pool. For example, with cells 2 and 5 holding "ab" and "xyz", setting cell 2
    // to "q" gives the pool "qxyz", cell 2 at 0 with length 1 and cell 5 at 1 with length 3.
    for (int s : poolCells) {
        if (s == cell)
            values.emplace_back(s, value);
        else if (isSet(s))
            values.emplace_back(s, textAt(s));
    }
    qsizetype total = 0;
    for (const auto& v : values)
        total += v.second.size();
    pool.reserve(total);
    for (const auto& [s, bytes] : values) {
        cells[s] = packed(quint64(pool.size()), quint64(bytes.size()));
        pool.append(bytes);
        markSet(s);
    }
    pool.squeeze();
    text = pool;
}

bool TableRow::sameAs(const TableRow& other) const
{
    if (this == &other)
        return true;
    // The pools are compared by value, and the cells and inline room byte for byte; this relies on
    // the zeroed tails that setText keeps.
    return cellCount == other.cellCount && inlineBytes == other.inlineBytes && setMask == other.setMask
           && text == other.text && std::memcmp(cells, other.cells, payloadBytes()) == 0;
}

} // namespace dm

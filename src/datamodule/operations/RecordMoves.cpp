#include "datamodule/operations/RecordMoves.h"

#include <algorithm>

namespace dm::ops {

NotAnIntegerError::NotAnIntegerError(const QString& text)
    : std::invalid_argument(QStringLiteral("'%1' is not a valid integer value").arg(text).toStdString())
{
}

bool MoveRecordToPlace(MemTable& table, int from, int place)
{
    const int rows = table.totalCount();
    if (from == place || from < 1 || from > rows || place < 1 || place > rows)
        return false;
    // moveRecord puts the row before the one at the target place, so a row going
    // down aims one place further; the last place has no row after it.
    if (place < rows)
        return table.moveRecord(from, place < from ? place : place + 1);
    if (table.isSorted())
        return false;
    std::vector<RowId> order = table.allRows();
    const RowId moved = order[size_t(from - 1)];
    order.erase(order.begin() + (from - 1));
    order.push_back(moved);
    return table.setRowOrder(order);
}

bool MoveDraggedRecord(MemTable& table, int from)
{
    const int dropped = table.recNo();
    if (dropped == from)
        return false;
    const bool moved = MoveRecordToPlace(table, from, dropped);
    table.refresh();
    // Either way the dragged row now stands at the drop row's old place; it becomes
    // the current row, as the row the user moved.
    if (moved)
        table.gotoBookmark(table.allRows()[size_t(dropped - 1)]);
    return moved;
}

bool MoveToTypedPosition(MemTable& table, const QString& text)
{
    if (text.isEmpty())
        return false;
    bool ok = false;
    const int target = text.trimmed().toInt(&ok);
    if (!ok)
        throw NotAnIntegerError(text);

    const int current = table.recNo();
    // No current row (an empty table, or every row filtered out): nothing to move,
    // and no Code to find again.
    if (current == 0)
        return false;
    // Below 1 nothing moves; past the last row means the last place.
    if (target < 1)
        return false;

    const int code = table.codeField().asInteger();
    const bool moved = MoveRecordToPlace(table, current, std::min(target, table.totalCount()));
    table.refresh();
    table.locateCode(code);
    return moved;
}

} // namespace dm::ops

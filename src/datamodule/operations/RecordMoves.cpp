#include "datamodule/operations/RecordMoves.h"

namespace dm::ops {

NotAnIntegerError::NotAnIntegerError(const QString& text)
    : std::invalid_argument(QStringLiteral("'%1' is not a valid integer value").arg(text).toStdString())
{
}

bool MoveDraggedRecord(MemTable& table, int from)
{
    const int dropped = table.recNo();
    if (dropped == from)
        return false;
    // moveRecord puts the row before the one at the target place, so a row dragged
    // down must aim one place further to land after the drop row.
    const bool moved = table.moveRecord(from, dropped < from ? dropped : dropped + 1);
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
    // Outside 1..rows the move is refused anyway; checking first keeps target + 1 in range.
    if (target < 1 || target > table.totalCount())
        return false;

    const int code = table.codeField().asInteger();
    const bool moved = table.moveRecord(current, current > target ? target : target + 1);
    table.refresh();
    table.locateCode(code);
    return moved;
}

} // namespace dm::ops

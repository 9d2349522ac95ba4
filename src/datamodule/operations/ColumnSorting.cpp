/*
 * Keeps the title-click sort state of one grid: a marker per column, the marked columns in marking
 * order, and the direction. TitleClick advances the clicked column's marker and copies the new
 * marker onto every marked column; the MemTable overload then hands the joined keys and the
 * direction to sortOn.
 */
#include "datamodule/operations/ColumnSorting.h"

#include <algorithm>

namespace dm::ops {

ColumnSorting::ColumnSorting(std::vector<QByteArray> sortKeys)
    : keys_(std::move(sortKeys)), markers_(keys_.size(), SortMarker::None)
{
}

QByteArray ColumnSorting::SortKeyOf(const FieldDef& field)
{
    return field.kind == FieldKind::Lookup ? field.keyField : field.name;
}

void ColumnSorting::TitleClick(int column, bool tableDescending)
{
    // A column outside the grid changes nothing.
    if (column < 0 || column >= static_cast<int>(markers_.size()))
        return;
    // Starts from the table's flag, so an unmarking click, which returns before the switch sets
    // it, keeps the table's direction.
    descending_ = tableDescending;
    SortMarker& clicked = markers_[column];
    switch (clicked) {
    case SortMarker::None:
        clicked = SortMarker::Up;
        descending_ = false;
        marked_.push_back(column);
        break;
    case SortMarker::Up:
        clicked = SortMarker::Down;
        descending_ = true;
        break;
    case SortMarker::Down: unmark(column); return;
    }
    // With columns 2 and 5 marked Up, clicking 5 turns both to Down.
    for (int c : marked_)
        markers_[c] = clicked;
}

void ColumnSorting::TitleClick(int column, MemTable& table)
{
    TitleClick(column, table.sortDescending());
    table.sortOn(sortFields(), descending_);
}

SortMarker ColumnSorting::marker(int column) const
{
    if (column < 0 || column >= static_cast<int>(markers_.size()))
        return SortMarker::None;
    return markers_[column];
}

QString ColumnSorting::sortFields() const
{
    QByteArrayList names;
    for (int c : marked_)
        names << keys_[c];
    // No marked column gives "", the stored order.
    return QString::fromLatin1(names.join(';'));
}

void ColumnSorting::clear()
{
    std::fill(markers_.begin(), markers_.end(), SortMarker::None);
    marked_.clear();
    descending_ = false;
}

void ColumnSorting::unmark(int column)
{
    markers_[column] = SortMarker::None;
    marked_.erase(std::remove(marked_.begin(), marked_.end(), column), marked_.end());
}

} // namespace dm::ops

/*
 * Turns each observer callback from the bound table, and each rebinding, into one changed signal
 * that carries no details.
 */
#include "TableWatch.h"

namespace grid {

TableWatch::TableWatch(QObject* parent)
    : QObject(parent), bound_(this, [this] { emit changed(); })
{
}

TableWatch::~TableWatch() = default;

void TableWatch::setDataSource(dm::DataSource* source)
{
    bound_.setDataSource(source);
}

// Reacting at the end of inserts and removes lets listeners read the table as it is after the
// change.
void TableWatch::endInsertRow() { emit changed(); }
void TableWatch::endRemoveRow() { emit changed(); }
void TableWatch::rowChanged(int) { emit changed(); }
void TableWatch::endReset() { emit changed(); }

} // namespace grid

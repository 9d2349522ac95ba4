#pragma once

namespace dm {

// What a view (a Qt model) hears from a MemTable. Positions are 0-based visible
// positions (the rows the filter lets through, in the current order). Begin/end
// pairs bracket the change so a QAbstractItemModel can forward them as they are.
// Nothing is sent while the table's controls are disabled; the outermost enable
// sends one reset instead.
class TableObserver {
public:
    virtual ~TableObserver() = default;
    virtual void beginInsertRow(int /*pos*/) {}
    virtual void endInsertRow() {}
    virtual void beginRemoveRow(int /*pos*/) {}
    virtual void endRemoveRow() {}
    virtual void rowChanged(int /*pos*/) {}
    virtual void beginReset() {}
    virtual void endReset() {}
    virtual void currentChanged(int /*pos*/) {}   // -1: no current row
};

} // namespace dm

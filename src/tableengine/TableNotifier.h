#pragma once
#include <QObject>

namespace dm {

// What a table tells everyone who watches it (grid models, field links, the
// problems panel, the modification tracker): any number of receivers may connect
// and leave in any order. Each MemTable owns one; the data module owns its tables.
//
// Positions are 0-based visible positions (the rows the filter lets through, in
// the current order). The "about to" signals come before the change, the others
// after it, so a QAbstractItemModel can forward them as they are. While the
// table's controls are disabled only aboutToPost, aboutToDelete and rebound are
// sent; the outermost enable sends one reset instead of everything it held back.
class TableNotifier : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;

signals:
    // A row is about to be stored or deleted, before the table's own before-post or
    // before-delete rule runs: the table still holds the row as it was.
    void aboutToPost();
    void aboutToDelete();

    void rowAboutToBeInserted(int pos); // a row comes into view: posted, or let through the filter
    void rowInserted(int pos);
    void rowAboutToBeRemoved(int pos); // a row leaves the view: deleted, or hidden by the filter
    void rowRemoved(int pos);
    void rowPosted(int pos); // a shown row was stored again in place
    // Everything may have changed: the rows were loaded, reordered, filtered,
    // sorted, restored from a snapshot, or the table was opened or closed.
    void aboutToReset();
    void reset();
    void currentRowChanged(int pos); // -1: no current row

    // The table's data source was bound to it or unbound (DataSource::setDataSet).
    void rebound();
};

} // namespace dm

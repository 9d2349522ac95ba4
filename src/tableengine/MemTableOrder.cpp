// Filter, sort, move, refresh and snapshots: the operations that change which
// rows a table shows, or in which order.
#include "tableengine/MemTableImpl.h"

#include "tableengine/Cp1251.h"

#include <algorithm>

namespace dm {

namespace {

// One cell as compareKeys needs it. Times, dates and booleans become numbers (milliseconds since
// midnight, Julian day, 0 or 1), so they order like their values.
struct SortKey {
    bool null = true;
    double number = 0;
    QString text;
    QString folded; // text with case folded once, so a comparison need not fold it again
    bool isText = false;
};

SortKey toSortKey(const QVariant& v)
{
    SortKey k;
    if (!v.isValid())
        return k;
    k.null = false;
    switch (v.typeId()) {
    case QMetaType::QByteArray:
        k.isText = true;
        k.text = Cp1251::toUnicode(v.toByteArray());
        break;
    case QMetaType::QString:
        k.isText = true;
        k.text = v.toString();
        break;
    case QMetaType::QTime: k.number = v.toTime().msecsSinceStartOfDay(); break;
    case QMetaType::QDate: k.number = double(v.toDate().toJulianDay()); break;
    case QMetaType::Bool: k.number = v.toBool() ? 1 : 0; break;
    default: k.number = v.toDouble(); break;
    }
    if (k.isText)
        k.folded = k.text.toCaseFolded();
    return k;
}

int compareKeys(const SortKey& a, const SortKey& b)
{
    // a unset and b set gives 0 - 1 = -1, so a comes first; two unset cells tie.
    if (a.null || b.null)
        return int(!a.null) - int(!b.null); // unset values first
    // Against text, a number's empty folded text sorts before any non-empty text. "ABC" and "abc"
    // fold alike, then 'A' < 'a' puts "ABC" first.
    if (a.isText || b.isText) {
        const int c = a.folded.compare(b.folded, Qt::CaseSensitive); // the same as ignoring case
        return c != 0 ? c : a.text.compare(b.text, Qt::CaseSensitive);
    }
    return a.number < b.number ? -1 : (a.number > b.number ? 1 : 0);
}

} // namespace

// ---------------------------------------------------------------- filter

void MemTable::setFilter(const QString& text)
{
    d->requireActive();
    RowFilter parsed = RowFilter::parse(text, d->defs); // a bad text leaves everything as it was
    d->requireBrowseOrPost();
    TableData& t = d->d;
    // Clearing a filter that lets every row through already changes no row's visibility.
    const bool everyRowStaysVisible = parsed.isEmpty() && t.filter.isEmpty() && !t.textTest
                                      && t.visibleCount == t.aliveCount;
    t.filterText = text;
    t.filter = std::move(parsed);
    // A new filter text ends a find: whoever filters next (a bulk delete, a save)
    // must see every row the text lets through.
    t.textTest = {};
    t.textFilterField = -1;
    // On a table that is not filtered, the new state is only stored: no row is re-tested and views
    // hear nothing.
    if (!d->filtered)
        return;
    d->beginReset();
    // Even with no visibility change, the cursor still goes to the first visible row.
    if (!everyRowStaysVisible)
        d->applyFilter();
    d->moveToFirstVisible();
    d->endReset();
    d->scrolled();
}

QString MemTable::filter() const
{
    return d->d.filterText;
}

void MemTable::refresh()
{
    d->requireBrowseOrPost();
    d->beginReset();
    d->reevaluateAll();
    d->keepCurrentOrFirstVisible();
    d->endReset();
}

// ---------------------------------------------------------------- order

bool MemTable::moveRecord(int from, int to)
{
    d->requireBrowseOrPost();
    TableData& t = d->d;
    // Positions are 1-based among live rows; a sorted table, a move onto itself or an out-of-range
    // position returns false before any reset begins.
    if (isSorted() || from == to || from < 1 || to < 1 || from > t.aliveCount || to > t.aliveCount)
        return false;
    d->beginReset();
    // Without the NoRow holes, index i of order is the row at position i + 1.
    std::erase(t.order, NoRow);
    const int src = from - 1;
    const int dst = to - 1; // the moved row goes directly before the row now at `dst`
    // Example: order A B C D, from 2 to 4: src 1, dst 3, rotating [1, 3) gives A C B D.
    if (src < dst)
        std::rotate(t.order.begin() + src, t.order.begin() + src + 1, t.order.begin() + dst);
    else
        std::rotate(t.order.begin() + dst, t.order.begin() + src, t.order.begin() + src + 1);
    d->renumberSlots();
    d->endReset();
    return true;
}

void MemTable::sortOn(const QString& fieldList, bool descending)
{
    d->requireBrowseOrPost();
    std::vector<int> keys;
    QStringList names;
    // Empty parts are skipped, so "" clears the sort; an unknown name throws before anything
    // changes.
    for (const QString& part : fieldList.split(u';')) {
        const QString name = part.trimmed();
        if (name.isEmpty())
            continue;
        const int fi = fieldIndex(name.toLatin1());
        if (fi < 0)
            throw TableError(d->name.toStdString() + ": Field '" + name.toStdString() + "' not found");
        keys.push_back(fi);
        names << name;
    }
    TableData& t = d->d;
    // Re-sorting starts from the order before the first sort, so ties keep that order, not the
    // last sort's.
    std::vector<RowId> base = t.sortFields.isEmpty() ? t.order : t.stored;
    std::erase_if(base, [&t](RowId id) { return id == NoRow || !t.rows[id]; });

    d->beginReset();
    t.sortFields = names.join(u';');
    t.descending = descending;
    // No keys: the unsorted order comes back, and with sortFields empty isSorted() turns false.
    if (keys.empty()) {
        t.order = std::move(base);
        t.stored.clear();
    } else {
        // All keys in one array, row after row.
        const size_t width = keys.size();
        // Keys are built once, not per comparison: row i's key k sits at i * width + k, so with 2
        // keys row 3's second key is at index 7.
        std::vector<SortKey> rowKeys;
        rowKeys.reserve(base.size() * width);
        for (size_t i = 0; i < base.size(); ++i)
            for (int fi : keys)
                rowKeys.push_back(toSortKey(d->read(t.rows[base[i]].data(), fi)));
        std::vector<int> idx(base.size());
        for (size_t i = 0; i < idx.size(); ++i)
            idx[i] = int(i);
        // Descending flips each key's verdict; rows equal on every key keep base order either way.
        std::stable_sort(idx.begin(), idx.end(), [&](int a, int b) {
            for (size_t k = 0; k < width; ++k) {
                const int c = compareKeys(rowKeys[size_t(a) * width + k], rowKeys[size_t(b) * width + k]);
                if (c != 0)
                    return descending ? c > 0 : c < 0;
            }
            return false;
        });
        t.order.clear();
        for (int i : idx)
            t.order.push_back(base[i]);
        t.stored = std::move(base);
    }
    d->renumberSlots();
    d->keepCurrentOrFirstVisible();
    d->endReset();
    d->scrolled();
}

QString MemTable::sortFields() const
{
    return d->d.sortFields;
}
bool MemTable::sortDescending() const
{
    return d->d.descending;
}
bool MemTable::isSorted() const
{
    return !d->d.sortFields.isEmpty();
}

// ---------------------------------------------------------------- snapshots

std::shared_ptr<const MemTable::Snapshot> MemTable::snapshot() const
{
    auto s = std::make_shared<Snapshot>();
    s->tableName = d->name;
    for (const FieldDef& f : d->defs)
        s->fieldNames.push_back(f.name);
    // The field names go with the data so restore can check that the snapshot fits.
    s->data = d->d;
    return s;
}

void MemTable::restore(const std::shared_ptr<const Snapshot>& s)
{
    if (!s)
        throw TableError("No snapshot to restore");
    std::vector<QByteArray> names;
    for (const FieldDef& f : d->defs)
        names.push_back(f.name);
    if (s->fieldNames != names)
        throw TableError("The snapshot does not belong to table " + d->name.toStdString());
    d->beginReset();
    // Neither buf nor the equality indexes carry over from the replaced rows.
    d->buf.reset();
    d->equalityIndexes.clear();
    const RowId nextRowId = std::max(d->d.nextRowId, s->data.nextRowId); // row ids are never reused
    d->d = s->data;
    // Example: a table at 50 restoring a snapshot taken at 30 keeps 50, so ids 30 to 49 are not
    // given out again.
    d->d.nextRowId = nextRowId;
    // Restore leaves the table open and browsing, whatever its state before.
    d->active = true;
    d->state = State::Browse;
    d->endReset();
}

} // namespace dm

// DBGridEh: the columns the user sizes, hides and shows, and their layout in an
// ini section.
#include "gridview/DBGridEh.h"

#include "gridview/ColumnLayoutIni.h"
#include "gridview/SortHeaderView.h"
#include "gridview/TableModel.h"

#include <QCoreApplication>
#include <QHeaderView>
#include <QMenu>
#include <QSettings>

#include <algorithm>

namespace grid {

// A positive entry means the user dragged this column. Zero, which resetColumnsLayout writes, and
// a column beyond the vector both read as not sized.
bool DBGridEh::isSizedByUser(int column) const
{
    return column >= 0 && column < int(userWidths_.size()) && userWidths_[size_t(column)] > 0;
}

void DBGridEh::setColumnShown(int column, bool shown)
{
    // Bad columns and requests that would not change the column's state return without a refit.
    if (column < 0 || column >= model_->columnCount() || isColumnHidden(column) == !shown)
        return;
    // Hiding is refused while this is the only shown column, by counting the columns still shown.
    if (!shown) {
        int shownColumns = 0;
        for (int c = 0; c < model_->columnCount(); ++c)
            shownColumns += isColumnHidden(c) ? 0 : 1;
        if (shownColumns <= 1)
            return; // a grid without columns could not be given them back here
    }
    fitting_ = true; // hiding and showing are no widths of the user's
    setColumnHidden(column, !shown);
    fitting_ = false;
    // The refit comes after fitting_ is cleared, since fitColumns returns at once while it is set.
    fitColumns();
}

QMenu* DBGridEh::columnChooser()
{
    // The menu is created once as the grid's child and refilled on every call, so its checks
    // follow the current columns.
    if (!columnChooser_) {
        columnChooser_ = new QMenu(this);
        columnChooser_->setObjectName(objectName() + QStringLiteral("_Columns"));
    }
    columnChooser_->clear();
    int shownColumns = 0;
    for (int c = 0; c < model_->columnCount(); ++c)
        shownColumns += isColumnHidden(c) ? 0 : 1;
    // Entries follow the header's visual order, and each one acts on its logical column c.
    for (int v = 0; v < header_->count(); ++v) {
        const int c = header_->logicalIndex(v);
        QString title = model_->headerData(c, Qt::Horizontal, Qt::DisplayRole).toString().trimmed();
        // An untitled column is listed under its field name.
        if (title.isEmpty())
            title = QString::fromLatin1(model_->fieldNameOf(c));
        QAction* item = columnChooser_->addAction(title);
        item->setObjectName(QStringLiteral("Column_") + QString::fromLatin1(model_->fieldNameOf(c)));
        item->setCheckable(true);
        item->setChecked(!isColumnHidden(c));
        // With one column shown, its entry is disabled so it cannot be unchecked. Hidden columns'
        // entries stay enabled.
        item->setEnabled(isColumnHidden(c) || shownColumns > 1);
        // setColumnShown applies its own checks again, so the toggle never bypasses the
        // last-column rule.
        connect(item, &QAction::toggled, this, [this, c](bool on) { setColumnShown(c, on); });
    }
    columnChooser_->addSeparator();
    // The last entry resets the layout to the defaults.
    QAction* reset = columnChooser_->addAction(QCoreApplication::translate("Caption", "По умолчанию"));
    reset->setObjectName(QStringLiteral("ColumnsDefault"));
    connect(reset, &QAction::triggered, this, &DBGridEh::resetColumnsLayout);
    return columnChooser_;
}

void DBGridEh::showColumnChooser(const QPoint& pos)
{
    // pos is given in the header viewport's coordinates.
    columnChooser()->popup(header_->viewport()->mapToGlobal(pos));
}

void DBGridEh::resetColumnsLayout()
{
    // Zeroing every user width hands all columns back to the fit.
    std::fill(userWidths_.begin(), userWidths_.end(), 0);
    fitting_ = true;
    for (int c = 0; c < model_->columnCount(); ++c) {
        setColumnHidden(c, false);
        // Design widths are set directly only when fitting is off. With fitting on, fitColumns
        // computes the widths.
        if (!fitColumns_ && c < int(designWidths_.size()))
            setColumnWidth(c, designWidths_[size_t(c)]);
    }
    fitting_ = false;
    fitColumns();
}

void DBGridEh::saveColumnsLayout(QSettings& settings, const QString& section) const
{
    QList<ColumnLayoutIni::Entry> entries;
    for (int v = 0; v < header_->count(); ++v) {
        const int c = header_->logicalIndex(v);
        // With fitting on, the on-screen width depends on the viewport, so the user's or the
        // design width is saved instead. With fitting off, the shown width is saved and sized
        // stays false.
        const bool sized = fitColumns_ && isSizedByUser(c);
        int width = columnWidth(c);
        if (sized)
            width = userWidths_[size_t(c)];
        else if (fitColumns_ && c < int(designWidths_.size()))
            width = designWidths_[size_t(c)];
        entries.append({model_->fieldNameOf(c), width, sized, isColumnHidden(c)});
    }
    ColumnLayoutIni::save(settings, section, entries);
}

void DBGridEh::restoreColumnsLayout(QSettings& settings, const QString& section)
{
    // Entries are in saved visual order, and each known column moves to the next visual slot.
    // Unknown or repeated fields are skipped, and columns missing from the file follow the placed
    // ones.
    const QList<ColumnLayoutIni::Entry> entries = ColumnLayoutIni::load(settings, section);
    int nextVisual = 0;
    QList<int> placed;
    int hidden = 0;
    fitting_ = true;
    for (const ColumnLayoutIni::Entry& e : entries) {
        const int c = model_->columnOfField(e.fieldName);
        if (c < 0 || placed.contains(c))
            continue;
        placed << c;
        header_->moveSection(header_->visualIndex(c), nextVisual++);
        // A width of zero or less keeps the current width. Others become user or design widths so
        // that fitColumns keeps them.
        if (e.width > 0) {
            setColumnWidth(c, e.width);
            if (e.sizedByUser && c < int(userWidths_.size()))
                userWidths_[size_t(c)] = e.width;
            else if (c < int(designWidths_.size()))
                designWidths_[size_t(c)] = e.width;
        }
        // The grid keeps one column at least, whatever the file says.
        const bool hide = e.hidden && ++hidden < model_->columnCount();
        // With 5 columns all saved as hidden, ++hidden reaches 5 on the fifth entry, so that
        // column stays shown.
        setColumnHidden(c, hide);
    }
    fitting_ = false;
    // One refit after all the moves, widths and hides.
    fitColumns();
}

} // namespace grid

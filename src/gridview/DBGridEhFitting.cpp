// DBGridEh: fitting the columns to the grid's width without making any of them
// unreadable.
#include "gridview/DBGridEh.h"

#include "gridview/ColumnFit.h"
#include "gridview/SortHeaderView.h"
#include "gridview/TableModel.h"

#include <QHeaderView>
#include <QStyle>

#include <algorithm>

namespace grid {
namespace {

constexpr int ValuePadding = 10;   // the cell's margins around its text
constexpr int SortMarkerRoom = 14; // a title that can carry a sort marker
constexpr int CheckBoxRoom = 22;
constexpr int NameChars = 16;      // a name column shows this many characters at least
constexpr int LongNameChars = 24;  // and grows for longer names on screen up to this many
constexpr int ShortCodeChars = 10; // texts up to this size are codes, sized by their values

dm::FieldKind shownKind(const dm::FieldDef& def)
{
    return def.kind == dm::FieldKind::Calculated ? def.calcKind : def.kind;
}

} // namespace

void DBGridEh::setFitColumnsToWidth(bool on)
{
    fitColumns_ = on;
    // Columns that do not fit at their readable widths scroll sideways.
    setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    fitColumns();
}

void DBGridEh::resizeEvent(QResizeEvent* event)
{
    QTableView::resizeEvent(event);
    if (isVisible())
        fitColumns();
    else
        fitOnShow_ = true; // a size given while hidden arrives as the grid is shown
}

// A page being shown is usually followed at once by the reset that fills it (a tab
// switch filters the channels), which fits the columns itself; so the fit on show
// waits for the events of this turn and is dropped when a fit came first. Queued
// calls run before the window's repaint, so the first frame already shows it.
void DBGridEh::showEvent(QShowEvent* event)
{
    QTableView::showEvent(event);
    if (fitOnShow_)
        QMetaObject::invokeMethod(
            this,
            [this] {
                if (fitOnShow_ && isVisible())
                    fitColumns();
            },
            Qt::QueuedConnection);
}

// The narrowest a column may get: its title, and for numbers, short codes and lookup
// values the widest value of the rows on screen, for the name column 16 to 24 characters.
int DBGridEh::minimumWidthOf(int column) const
{
    const QString title = model_->headerData(column, Qt::Horizontal, Qt::DisplayRole).toString();
    const int headerMargins = 2 * style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, header_);
    int width = header_->fontMetrics().horizontalAdvance(title) + headerMargins
                + (titleButtons_ || autoMarking_ ? SortMarkerRoom : 0);
    const dm::FieldDef* def = model_->fieldDefOf(column);
    if (!def)
        return width;
    const dm::FieldKind kind = shownKind(*def);
    if (kind == dm::FieldKind::Boolean)
        return std::max(width, CheckBoxRoom);
    if (!nameField_.isEmpty() && model_->fieldNameOf(column) == nameField_) {
        // Names get room for their widest on screen, between a short and a long name.
        const int chars = fontMetrics().averageCharWidth();
        return std::max(width, std::clamp(widestValueOnScreen(column), NameChars * chars + ValuePadding,
                                          LongNameChars * chars + ValuePadding));
    }
    // Lookup values come from a short list; a longer text is cut, its tooltip shows the rest.
    if (kind == dm::FieldKind::Text && def->size > ShortCodeChars)
        return width;
    return std::max(width, widestValueOnScreen(column));
}

int DBGridEh::widestValueOnScreen(int column) const
{
    // Rows may be drawn bold; a value must fit that way too.
    QFont bold = font();
    bold.setBold(true);
    const int first = std::max(rowAt(0), 0);
    const int onScreen = viewport()->height() / std::max(verticalHeader()->defaultSectionSize(), 1) + 1;
    const int last = std::min(model_->rowCount() - 1, first + onScreen);
    int widest = 0;
    for (int row = first; row <= last; ++row)
        widest = std::max(widest, qRound(texts_.width(bold, model_->textAt(row, column))) + ValuePadding);
    return widest;
}

// Spreads the viewport's width over the shown columns in proportion to their
// design widths (the widths given or set by the user before fitting).
void DBGridEh::fitColumns()
{
    if (isVisible())
        fitOnShow_ = false; // a fit while hidden does not see the rows that will be shown
    if (!fitColumns_ || fitting_ || designWidths_.empty())
        return;
    std::vector<int> shown;
    std::vector<ColumnNeed> needs;
    for (int v = 0; v < header_->count(); ++v) {
        const int c = header_->logicalIndex(v);
        if (isColumnHidden(c) || c >= int(designWidths_.size()))
            continue;
        shown.push_back(c);
        if (isSizedByUser(c)) {
            needs.push_back({userWidths_[size_t(c)], 0, true});
            continue;
        }
        const int minimum = minimumWidthOf(c);
        // A column of fixed width still shows its title.
        needs.push_back(
            {isFixedWidth(c) ? std::max(designWidths_[c], minimum) : designWidths_[c], minimum, isFixedWidth(c)});
    }
    const std::vector<int> widths = fitColumnWidths(needs, viewport()->width());
    fitting_ = true;
    for (size_t i = 0; i < shown.size(); ++i)
        setColumnWidth(shown[i], widths[i]);
    fitting_ = false;
}

bool DBGridEh::isFixedWidth(int column) const
{
    const GridColumn* c = model_->column(column);
    return c && c->fixedWidth && c->width > 0;
}

// A width not set by the fitting is the user's (a drag on a title's border).
void DBGridEh::onSectionResized(int logicalIndex, int, int newSize)
{
    if (fitting_ || logicalIndex < 0 || logicalIndex >= int(designWidths_.size()) || newSize <= 0)
        return;
    userWidths_[size_t(logicalIndex)] = newSize;
    if (fitColumns_)
        QMetaObject::invokeMethod(
            this, [this] { fitColumns(); }, Qt::QueuedConnection);
}

} // namespace grid

// DBGridEh: fitting the columns to the grid's width without making any of them
// unreadable.
#include "gridview/DBGridEh.h"

#include "gridview/ColumnFit.h"
#include "gridview/SortHeaderView.h"
#include "gridview/TableModel.h"

#include <QFontMetrics>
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

// What a column asks of the fit: the narrowest it may get (its title; for numbers,
// short codes and lookup values the widest value of the rows on screen; for the name
// column 16 to 24 characters; for other names their widest value up to 16 characters)
// and the width that shows its widest value on screen uncut, up to 24 characters.
ColumnNeed DBGridEh::needOf(int column) const
{
    const int design = designWidths_[size_t(column)];
    const bool fixed = isFixedWidth(column);
    const QString title = model_->headerData(column, Qt::Horizontal, Qt::DisplayRole).toString();
    const int headerMargins = 2 * style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, header_);
    const int titleWidth = header_->fontMetrics().horizontalAdvance(title) + headerMargins
                           + (titleButtons_ || autoMarking_ ? SortMarkerRoom : 0);
    // A column of fixed width still shows its title.
    const auto need = [&](int minimum, int wanted) {
        return ColumnNeed{fixed ? std::max(design, minimum) : design, minimum, fixed, std::max(wanted, minimum)};
    };
    const dm::FieldDef* def = model_->fieldDefOf(column);
    if (!def)
        return need(titleWidth, titleWidth);
    const dm::FieldKind kind = shownKind(*def);
    if (kind == dm::FieldKind::Boolean)
        return need(std::max(titleWidth, CheckBoxRoom), 0);
    // Counted in the bold characters a row may be drawn in.
    QFont bold = font();
    bold.setBold(true);
    const int chars = QFontMetrics(bold).averageCharWidth();
    const int shortName = NameChars * chars + ValuePadding;
    const int longName = LongNameChars * chars + ValuePadding;
    const int widest = widestValueOnScreen(column);
    const int wanted = std::min(widest, longName);
    if (!nameField_.isEmpty() && model_->fieldNameOf(column) == nameField_)
        return need(std::max(titleWidth, std::clamp(widest, shortName, longName)), wanted);
    const bool isName = (kind == dm::FieldKind::Text || kind == dm::FieldKind::Lookup) && def->size > ShortCodeChars;
    if (isName)
        return need(std::max(titleWidth, std::min(widest, shortName)), wanted);
    return need(std::max(titleWidth, widest), wanted);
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
    // The row numbers below the screen are as long as the row count.
    if (!rowNumberField_.isEmpty() && model_->fieldNameOf(column) == rowNumberField_) {
        const QString longest(QString::number(model_->rowCount()).size(), QLatin1Char('0'));
        widest = std::max(widest, qRound(texts_.width(bold, longest)) + ValuePadding);
    }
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
        needs.push_back(needOf(c));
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

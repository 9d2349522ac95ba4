/*
 * Shows a list comparison as a dock panel. setComparison stores the rows and fills a tree from
 * those that pass the kind and category boxes; the panel title carries the counts and a line below
 * totals each kind. Each tree line keeps its row index and two codes in item data: a click emits
 * rowActivated with the line's row, and the codes keep chosen lines chosen across refills. Whoever
 * handles bringOverRequested reads the choices through options, beforeCurrentChannel and
 * chosenRows.
 */
#include "mainwindow/compare/ComparePanel.h"

#include "mainwindow/Caption.h"

#include "tableengine/Cp1251.h"

#include <QComboBox>
#include <QHeaderView>
#include <QLabel>
#include <QMenu>
#include <QToolBar>
#include <QToolButton>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <algorithm>
#include <set>

namespace {

using dm::ops::CompareCategory;
using dm::ops::CompareKind;
using dm::ops::ComparisonRow;

// Under this role each line stores its row index in MarkColumn, the open list's code in NameColumn
// and the other file's code in DifferencesColumn.
constexpr int RowIndexRole = Qt::UserRole;
// The kind box lists its first four entries in this order, so a box index below ChannelsChoice
// indexes this array.
constexpr CompareKind KindOrder[] = {CompareKind::Tv, CompareKind::Radio, CompareKind::Satellite,
                                     CompareKind::Transponder};
// The last choice of the kind box: TV and radio channels together, as `fdutool merge` takes them.
constexpr int ChannelsChoice = int(std::size(KindOrder));

bool choiceShows(int choice, CompareKind kind)
{
    if (choice == ChannelsChoice)
        return kind == CompareKind::Tv || kind == CompareKind::Radio;
    // Clamping keeps an index of -1, from an empty box, on the first kind rather than outside the
    // array.
    return KindOrder[std::clamp(choice, 0, ChannelsChoice - 1)] == kind;
}
enum Column { MarkColumn, NameColumn, DifferencesColumn, NumberColumn, OtherNumberColumn, ColumnCount };

QAction* checkable(QMenu* menu, const char* objectName, const QString& text, bool checked)
{
    QAction* a = menu->addAction(text);
    a->setObjectName(QLatin1String(objectName));
    a->setCheckable(true);
    a->setChecked(checked);
    return a;
}

} // namespace

ComparePanel::ComparePanel(QWidget* parent) : QDockWidget(Caption::tr("Сравнение"), parent)
{
    setObjectName(QStringLiteral("ComparePanel"));
    auto* body = new QWidget(this);
    auto* layout = new QVBoxLayout(body);
    layout->setContentsMargins(2, 2, 2, 2);

    auto* bar = new QToolBar(body);
    bar->setObjectName(QStringLiteral("CompareToolbar"));
    kind_ = new QComboBox(bar);
    kind_->setObjectName(QStringLiteral("CompareKindBox"));
    category_ = new QComboBox(bar);
    category_->setObjectName(QStringLiteral("CompareCategoryBox"));
    bar->addWidget(kind_);
    bar->addWidget(category_);
    bar->addSeparator();
    bringOver_ = bar->addAction(Caption::tr("Взять из другого файла"));
    bringOver_->setObjectName(QStringLiteral("BringOverItem"));
    auto* what = new QMenu(bar);
    what->setObjectName(QStringLiteral("BringOverMenu"));
    newChannels_ = checkable(what, "BringNewChannelsItem", Caption::tr("Новые каналы"), true);
    names_ = checkable(what, "BringNamesItem", Caption::tr("Имена"), true);
    favourites_ = checkable(what, "BringFavouritesItem", Caption::tr("Группы фаворитов"), true);
    flags_ = checkable(what, "BringFlagsItem", Caption::tr("Skip и Lock"), true);
    order_ = checkable(what, "BringOrderItem", Caption::tr("Номера"), false);
    timers_ = checkable(what, "BringTimersItem", Caption::tr("Таймеры"), true);
    what->addSeparator();
    beforeCurrent_ = checkable(what, "BringBeforeCurrentItem", Caption::tr("Новые каналы перед текущим"), false);
    bringOver_->setMenu(what);
    // MenuButtonPopup splits the button: its face runs the bring-over, its arrow opens the menu of
    // what to bring.
    if (auto* button = qobject_cast<QToolButton*>(bar->widgetForAction(bringOver_)))
        button->setPopupMode(QToolButton::MenuButtonPopup);
    layout->addWidget(bar);

    list_ = new QTreeWidget(body);
    list_->setObjectName(QStringLiteral("CompareList"));
    list_->setRootIsDecorated(false);
    list_->setUniformRowHeights(true);
    list_->setSelectionMode(QAbstractItemView::ExtendedSelection);
    list_->setColumnCount(ColumnCount);
    list_->header()->setStretchLastSection(false);
    // Columns fit the rows in view and a hundred more, not every row of a long comparison.
    list_->header()->setResizeContentsPrecision(100);
    // Only the differences column stretches. The mark and name columns are sized to their contents
    // after each fill.
    list_->header()->setSectionResizeMode(DifferencesColumn, QHeaderView::Stretch);
    layout->addWidget(list_);
    status_ = new QLabel(body);
    status_->setObjectName(QStringLiteral("CompareStatus"));
    layout->addWidget(status_);
    setWidget(body);

    fillBoxes();
    connect(kind_, &QComboBox::currentIndexChanged, this, [this] { fillList(); });
    connect(category_, &QComboBox::currentIndexChanged, this, [this] { fillList(); });
    connect(list_, &QTreeWidget::itemClicked, this, [this](QTreeWidgetItem* item) {
        const int index = item->data(MarkColumn, RowIndexRole).toInt();
        if (index >= 0 && size_t(index) < comparison_.rows.size())
            emit rowActivated(comparison_.rows[size_t(index)]);
    });
    connect(bringOver_, &QAction::triggered, this, &ComparePanel::bringOverRequested);
}

void ComparePanel::fillBoxes()
{
    // Blocking signals keeps clear and addItems from running fillList on half-built boxes. The
    // choices are restored by index, with -1 from an empty box taken as 0.
    const QSignalBlocker kindBlocked(kind_), categoryBlocked(category_);
    const int kind = std::max(kind_->currentIndex(), 0), category = std::max(category_->currentIndex(), 0);
    kind_->clear();
    kind_->addItems({Caption::tr("ТВ"), Caption::tr("Радио"), Caption::tr("Спутники"), Caption::tr("Транспондеры"),
                     Caption::tr("ТВ и радио")});
    category_->clear();
    category_->addItems({Caption::tr("Все отличия"), Caption::tr("Только в открытом списке"),
                         Caption::tr("Только в другом файле"), Caption::tr("Отличаются")});
    kind_->setCurrentIndex(kind);
    category_->setCurrentIndex(category);
    list_->setHeaderLabels(
        {QString(), Caption::tr("Имя"), Caption::tr("Что отличается"), Caption::tr("N здесь"), Caption::tr("N там")});
}

void ComparePanel::retranslate()
{
    // fillList is called here because fillBoxes blocked the box signals that would otherwise have
    // run it.
    fillBoxes();
    fillList();
}

void ComparePanel::setComparison(const dm::ops::ListComparison& comparison, const QString& otherName)
{
    comparison_ = comparison;
    otherName_ = otherName;
    fillList();
}

void ComparePanel::forgetChosenLines()
{
    // With the selection cleared, the next fillList restores nothing and chosenRows falls back to
    // every shown line.
    list_->clearSelection();
}

void ComparePanel::fillList()
{
    // The chosen lines stay chosen when the comparison is made again after an edit.
    std::set<std::pair<int, int>> chosen;
    for (const QTreeWidgetItem* item : list_->selectedItems()) {
        // Lines are matched by their two codes, not by row index, because a new comparison can
        // number its rows differently. A line whose index lies outside the current rows is not
        // kept.
        const int index = item->data(MarkColumn, RowIndexRole).toInt();
        if (index >= 0 && size_t(index) < comparison_.rows.size())
            chosen.emplace(item->data(NameColumn, RowIndexRole).toInt(),
                           item->data(DifferencesColumn, RowIndexRole).toInt());
    }
    const int kindChoice = kind_->currentIndex();
    // The category box's other entries are compared with int(row.category) in the order the box
    // lists them.
    const int categoryFilter = category_->currentIndex() - 1; // -1: every category
    // Translated once per fill, not per line: a list of thousands of differences
    // would otherwise spend most of its time looking up the same captions.
    const QString onlyHere = Caption::tr("Только в открытом списке");
    const QString onlyThere = Caption::tr("Только в другом файле");
    const QString differ = Caption::tr("Отличаются");
    const DifferenceLabels labels = differenceLabels();
    QList<QTreeWidgetItem*> items;
    for (size_t i = 0; i < comparison_.rows.size(); ++i) {
        const ComparisonRow& row = comparison_.rows[i];
        // With the kind box on "ТВ и радио" (4) and the category box on "Отличаются" (3), only TV
        // and radio rows whose category is 2 are kept.
        if (!choiceShows(kindChoice, row.kind) || (categoryFilter >= 0 && int(row.category) != categoryFilter))
            continue;
        auto* item = new QTreeWidgetItem;
        const bool here = row.category == CompareCategory::OnlyOpen;
        const bool there = row.category == CompareCategory::OnlyOther;
        // "<" marks a row only in the open list, ">" a row only in the other file, and "≠" a row
        // in both that differs.
        item->setText(MarkColumn, here ? QStringLiteral("<") : there ? QStringLiteral(">") : QStringLiteral("≠"));
        item->setToolTip(MarkColumn, here ? onlyHere : there ? onlyThere : differ);
        item->setText(NameColumn, dm::Cp1251::toUnicode(row.name));
        item->setText(DifferencesColumn, differencesText(row, labels));
        // A zero number leaves its cell empty rather than showing 0.
        if (row.number)
            item->setText(NumberColumn, QString::number(row.number));
        if (row.otherNumber)
            item->setText(OtherNumberColumn, QString::number(row.otherNumber));
        item->setData(MarkColumn, RowIndexRole, int(i));
        item->setData(NameColumn, RowIndexRole, row.openCode);
        item->setData(DifferencesColumn, RowIndexRole, row.otherCode);
        items.push_back(item);
    }
    list_->clear();
    list_->addTopLevelItems(items);
    for (QTreeWidgetItem* item : items)
        if (chosen.count(
                {item->data(NameColumn, RowIndexRole).toInt(), item->data(DifferencesColumn, RowIndexRole).toInt()}))
            item->setSelected(true);
    list_->resizeColumnToContents(MarkColumn);
    list_->resizeColumnToContents(NameColumn);
    showCounts();
}

ComparePanel::DifferenceLabels ComparePanel::differenceLabels()
{
    // The name label takes the other file's name. The rest pair difference bits with labels, in
    // the order they are joined in the text.
    return {Caption::tr("имя: %1"),
            {{
                {dm::ops::DiffPids, Caption::tr("PID")},
                {dm::ops::DiffFlags, Caption::tr("флаги")},
                {dm::ops::DiffFavourites, Caption::tr("фавориты: %1 → %2")},
                {dm::ops::DiffNumber, Caption::tr("номер")},
                {dm::ops::DiffTransponder, Caption::tr("транспондер")},
                {dm::ops::DiffLnb, Caption::tr("LNB")},
                {dm::ops::DiffTuning, Caption::tr("параметры")},
            }}};
}

QString ComparePanel::differencesText(const ComparisonRow& row, const DifferenceLabels& labels)
{
    // A row present on one side only has no differences text.
    if (row.category != CompareCategory::Differs)
        return {};
    QStringList parts;
    if (row.differences & dm::ops::DiffName)
        parts.push_back(labels.name.arg(dm::Cp1251::toUnicode(row.otherName)));
    // The groups here, then there.
    const auto named = [](const QStringList& groups) {
        // An empty group list shows as a dash, so the favourites entry still reads as here →
        // there.
        return groups.isEmpty() ? QStringLiteral("—") : groups.join(QStringLiteral(", "));
    };
    for (const auto& [bit, text] : labels.others)
        if (row.differences & bit)
            parts.push_back(bit == dm::ops::DiffFavourites ? text.arg(named(row.groups), named(row.otherGroups))
                                                           : text);
    return parts.join(QStringLiteral(", "));
}

void ComparePanel::showCounts()
{
    const int kindChoice = kind_->currentIndex();
    // Sums a category's count over the kinds the kind box shows. The title follows the list's kind
    // filter but not its category filter.
    const auto shownCount = [&](CompareCategory category) {
        int n = 0;
        for (const CompareKind kind : KindOrder)
            if (choiceShows(kindChoice, kind))
                n += comparison_.count(kind, category);
        return n;
    };
    const QString counts = Caption::tr("только здесь: %1, только там: %2, отличаются: %3")
                               .arg(shownCount(CompareCategory::OnlyOpen))
                               .arg(shownCount(CompareCategory::OnlyOther))
                               .arg(shownCount(CompareCategory::Differs));
    setWindowTitle(Caption::tr("Сравнение с %1").arg(otherName_) + QStringLiteral(" — ") + counts);
    QStringList perKind;
    const QString kindNames[] = {Caption::tr("ТВ"), Caption::tr("Радио"), Caption::tr("Спутники"),
                                 Caption::tr("Транспондеры")};
    // The status line totals each of the four kinds over all three categories, whatever the boxes
    // show.
    for (size_t k = 0; k < std::size(KindOrder); ++k) {
        int total = 0;
        for (const CompareCategory c :
             {CompareCategory::OnlyOpen, CompareCategory::OnlyOther, CompareCategory::Differs})
            total += comparison_.count(KindOrder[k], c);
        perKind.push_back(QStringLiteral("%1: %2").arg(kindNames[k]).arg(total));
    }
    status_->setText(comparison_.same() ? Caption::tr("Списки одинаковы.") : perKind.join(QStringLiteral("; ")));
}

std::vector<int> ComparePanel::chosenRows() const
{
    QList<QTreeWidgetItem*> items = list_->selectedItems();
    // With no line chosen, every shown line counts as chosen, so acting on all shown differences
    // needs no selection.
    if (items.isEmpty())
        for (int i = 0; i < list_->topLevelItemCount(); ++i)
            items.push_back(list_->topLevelItem(i));
    std::vector<int> rows;
    for (const QTreeWidgetItem* item : items)
        rows.push_back(item->data(MarkColumn, RowIndexRole).toInt());
    std::sort(rows.begin(), rows.end());
    return rows;
}

dm::ops::BringOverOptions ComparePanel::options() const
{
    dm::ops::BringOverOptions o;
    // Each option is the checked state of its menu item. All start checked except number order,
    // and the before-current choice is read separately.
    o.newChannels = newChannels_->isChecked();
    o.names = names_->isChecked();
    o.favourites = favourites_->isChecked();
    o.flags = flags_->isChecked();
    o.order = order_->isChecked();
    o.timers = timers_->isChecked();
    return o;
}

bool ComparePanel::beforeCurrentChannel() const
{
    return beforeCurrent_->isChecked();
}

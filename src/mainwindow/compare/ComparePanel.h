#pragma once
#include "datamodule/operations/BringOver.h"
#include "datamodule/operations/ListComparison.h"

#include <QDockWidget>

#include <array>
#include <utility>

class QAction;
class QComboBox;
class QLabel;
class QToolButton;
class QTreeWidget;
class QTreeWidgetItem;

// The dockable panel "ComparePanel": how the open list differs from another file,
// one kind at a time ("CompareKindBox": TV, radio, satellites, transponders, or
// TV and radio together) and
// filtered by category ("CompareCategoryBox"), one line per row ("CompareList");
// the counts per category in its title and its status line ("CompareStatus").
// "BringOverItem" takes the chosen lines (all shown ones when none is chosen)
// with what its menu has checked.
class ComparePanel : public QDockWidget {
    Q_OBJECT
public:
    explicit ComparePanel(QWidget* parent = nullptr);

    // Shows a new comparison; the kind, the filter and the chosen rows stay where they can.
    void setComparison(const dm::ops::ListComparison& comparison, const QString& otherName);
    const dm::ops::ListComparison& comparison() const { return comparison_; }
    // Opening another list: the chosen lines named that list's rows.
    void forgetChosenLines();
    // The rows of the comparison the user chose, or all shown when none is.
    std::vector<int> chosenRows() const;
    dm::ops::BringOverOptions options() const;
    bool beforeCurrentChannel() const;
    // Texts made from the state, in the language now installed.
    void retranslate();

    QTreeWidget* list() const { return list_; }
    QComboBox* kindBox() const { return kind_; }
    QComboBox* categoryBox() const { return category_; }
    QAction* bringOverItem() const { return bringOver_; }

signals:
    // A line was clicked: the open list's row, if any, is to be shown.
    void rowActivated(const dm::ops::ComparisonRow& row);
    void bringOverRequested();

private:
    void fillBoxes();
    void fillList();
    void showCounts();
    // What differs, named in the interface language: the name with the other list's, then the rest.
    struct DifferenceLabels {
        QString name;
        std::array<std::pair<unsigned, QString>, 7> others;
    };
    static DifferenceLabels differenceLabels();
    static QString differencesText(const dm::ops::ComparisonRow& row, const DifferenceLabels& labels);

    dm::ops::ListComparison comparison_;
    QString otherName_;
    QComboBox* kind_;
    QComboBox* category_;
    QTreeWidget* list_;
    QLabel* status_;
    QAction* bringOver_;
    QAction* newChannels_;
    QAction* names_;
    QAction* favourites_;
    QAction* flags_;
    QAction* order_;
    QAction* timers_;
    QAction* beforeCurrent_;
};

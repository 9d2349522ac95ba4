/*
 * Builds the timers tab as a main window embedded in the tab: the grid fills the centre, and a
 * dock widget on the right holds seven weekday check boxes stacked in one column. The dock's
 * minimum width is worked out from the current style and the title's font width. It is worked out
 * once at construction and again whenever the panel's title text changes, so a retitled panel
 * keeps its whole title visible.
 */
#include "mainwindow/pages/TimersPage.h"
#include "mainwindow/Caption.h"

#include "gridview/DBCheckBoxEh.h"
#include "gridview/DBGridEh.h"

#include <QDockWidget>
#include <QStyle>
#include <QVBoxLayout>

TimersPage::TimersPage(QWidget* parent)
    : QMainWindow(parent), DBGridEh1(new grid::DBGridEh), TBXDockablePanel3(new QDockWidget(Caption::tr("Дни недели")))
{
    setObjectName(QStringLiteral("TabSheet5"));
    // Qt::Widget makes this QMainWindow an ordinary child widget inside the tab instead of a
    // separate top-level window.
    setWindowFlags(Qt::Widget);
    DBGridEh1->setObjectName(QStringLiteral("DBGridEh1"));
    setCentralWidget(DBGridEh1);

    // Indexed 0..6 in step with weekdayBoxes, Monday first.
    static const char* captions[7] = {QT_TRANSLATE_NOOP("Caption", "Пон."), QT_TRANSLATE_NOOP("Caption", "Втр."),
                                      QT_TRANSLATE_NOOP("Caption", "Срд."), QT_TRANSLATE_NOOP("Caption", "Чтв."),
                                      QT_TRANSLATE_NOOP("Caption", "Пят."), QT_TRANSLATE_NOOP("Caption", "Суб."),
                                      QT_TRANSLATE_NOOP("Caption", "Вск.")};
    auto* boxes = new QWidget;
    auto* layout = new QVBoxLayout(boxes);
    layout->setContentsMargins(4, 2, 4, 2);
    layout->setSpacing(0);
    for (size_t i = 0; i < weekdayBoxes.size(); ++i) {
        weekdayBoxes[i] = new grid::DBCheckBoxEh(QString::fromUtf8(captions[i]));
        // Names run from 1 to 7 (i + 1), so index 0, Monday, is DBCheckBoxEh_1.
        weekdayBoxes[i]->setObjectName(QStringLiteral("DBCheckBoxEh_%1").arg(i + 1));
        layout->addWidget(weekdayBoxes[i]);
    }
    // The stretch keeps the boxes packed at the top when the panel is taller than they need.
    layout->addStretch(1);

    TBXDockablePanel3->setObjectName(QStringLiteral("TBXDockablePanel3"));
    // Without DockWidgetClosable the panel can be moved and floated but not closed.
    TBXDockablePanel3->setFeatures(QDockWidget::DockWidgetMovable | QDockWidget::DockWidgetFloatable);
    TBXDockablePanel3->setWidget(boxes);
    TBXDockablePanel3->setMinimumWidth(59);
    // The title stays whole in either language: the panel is at least as wide as it.
    connect(TBXDockablePanel3, &QWidget::windowTitleChanged, this, [this] { fitPanelToTitle(); });
    fitPanelToTitle();
    addDockWidget(Qt::RightDockWidgetArea, TBXDockablePanel3);
}

void TimersPage::fitPanelToTitle()
{
    // Room for two title-bar buttons, each a small icon with a button margin on both sides; with a
    // 16 px icon and a 2 px margin that is 2 * (16 + 4) = 40.
    const int buttons =
        2
        * (style()->pixelMetric(QStyle::PM_SmallIconSize, nullptr, TBXDockablePanel3)
           + 2 * style()->pixelMetric(QStyle::PM_DockWidgetTitleBarButtonMargin, nullptr, TBXDockablePanel3));
    const int margins = 4 * style()->pixelMetric(QStyle::PM_DockWidgetTitleMargin, nullptr, TBXDockablePanel3);
    const int title = TBXDockablePanel3->fontMetrics().horizontalAdvance(TBXDockablePanel3->windowTitle());
    // The width never drops below the 59 px floor, and it only changes the minimum, so a wider
    // panel stays as wide as it is.
    TBXDockablePanel3->setMinimumWidth(qMax(59, title + buttons + margins));
}

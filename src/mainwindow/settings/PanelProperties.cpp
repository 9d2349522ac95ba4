/*
 * Answers one stored property of a dock panel from its live state: which named dock it sits in,
 * whether it is shown, its position along the dock and its size. UserSettings::store() asks for
 * the value of each stored "Panel.Property" entry whose panel it finds.
 */
#include "mainwindow/settings/PanelProperties.h"

#include <QDockWidget>
#include <QMainWindow>

#include <algorithm>

namespace {

QString dockName(QMainWindow& window, QDockWidget& panel)
{
    // A floating panel sits in no dock, so its dock name is empty.
    if (panel.isFloating())
        return {};
    switch (window.dockWidgetArea(&panel)) {
    case Qt::TopDockWidgetArea: return QStringLiteral("TBXMultiDock1");
    case Qt::BottomDockWidgetArea: return QStringLiteral("TBXMultiDock5");
    case Qt::RightDockWidgetArea: return QStringLiteral("TBXMultiDock6");
    case Qt::LeftDockWidgetArea: {
        // The left side has two columns; the outer one is TBXMultiDock3.
        int outer = panel.x();
        // Example: two left panels at x 0 and 250. The one at 0 is the outer column and gets
        // TBXMultiDock3; the one at 250 gets TBXMultiDock4. A lone left panel is always the outer
        // one.
        for (QDockWidget* other : window.findChildren<QDockWidget*>(Qt::FindDirectChildrenOnly))
            if (!other->isFloating() && window.dockWidgetArea(other) == Qt::LeftDockWidgetArea)
                outer = std::min(outer, other->x());
        return panel.x() == outer ? QStringLiteral("TBXMultiDock3") : QStringLiteral("TBXMultiDock4");
    }
    // A panel in no dock area gets an empty name.
    default: return {};
    }
}

} // namespace

namespace PanelProperties {

QVariant value(QMainWindow& window, QDockWidget& panel, const QString& property)
{
    const Qt::DockWidgetArea area = window.dockWidgetArea(&panel);
    const bool horizontalDock = area == Qt::TopDockWidgetArea || area == Qt::BottomDockWidgetArea;
    if (property == QLatin1String("CurrentDock"))
        return dockName(window, panel);
    if (property == QLatin1String("Visible"))
        return !panel.isHidden();
    if (property == QLatin1String("DockPos"))
        return horizontalDock ? panel.x() : panel.y();
    // The floating, docked and split widths all report the panel's current width, and the three
    // heights below likewise report its current height.
    if (property == QLatin1String("FloatingWidth") || property == QLatin1String("DockedWidth")
        || property == QLatin1String("SplitWidth"))
        return panel.width();
    if (property == QLatin1String("FloatingHeight") || property == QLatin1String("DockedHeight")
        || property == QLatin1String("SplitHeight"))
        return panel.height();
    // Any other property name gives an invalid QVariant.
    return {};
}

} // namespace PanelProperties

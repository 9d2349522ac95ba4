#pragma once
#include <QVariant>

class QDockWidget;
class QMainWindow;

// The stored properties of a dockable panel ("TBXDockablePanel4.Visible", …) as
// this window's docks express them. The docks themselves come back through the
// main window's saved state; these entries describe each panel by name.
namespace PanelProperties {
QVariant value(QMainWindow& window, QDockWidget& panel, const QString& property);
}

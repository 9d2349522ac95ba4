#pragma once
#include <QMainWindow>
#include <array>

class QDockWidget;
namespace grid {
class DBCheckBoxEh;
class DBGridEh;
}

// The tab "Таймеры событий": the timer grid with the weekday panel "Дни недели"
// docked at its right. A main window of its own so that the panel can dock.
class TimersPage : public QMainWindow {
    Q_OBJECT
public:
    explicit TimersPage(QWidget* parent = nullptr);

    grid::DBGridEh* DBGridEh1;
    QDockWidget* TBXDockablePanel3;
    std::array<grid::DBCheckBoxEh*, 7> weekdayBoxes; // DBCheckBoxEh_1 (Monday) .. DBCheckBoxEh_7

private:
    void fitPanelToTitle();
};

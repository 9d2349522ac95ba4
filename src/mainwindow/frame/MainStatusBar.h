#pragma once
#include <QStatusBar>
#include <array>

class QLabel;

// Six panels: "Sat:", value, "Tp:", value, "Ch:", value, then the messages
// (showMessage, status tips), which stand beside the panels and never hide them.
// Only the table rules write the value panels (1, 3, 5).
class MainStatusBar : public QStatusBar {
    Q_OBJECT
public:
    static constexpr int PanelCount = 6;
    explicit MainStatusBar(QWidget* parent = nullptr);
    void setPanelText(int panel, const QString& text);
    QString panelText(int panel) const;
    // How many channels the find field lets through ("" hides the count).
    void showFindMatches(const QString& text);
    QString findMatches() const;

    // A message that reports what the step of the undo history just made did; it
    // goes when that step is undone.
    void showStepResult(const QString& text, int milliseconds);
    // The history's position after each step, undo and redo (a new list starts at 0).
    void followHistory(int position);

protected:
    // The panel without the message QStatusBar would draw over the panels.
    void paintEvent(QPaintEvent* event) override;

private:
    std::array<QLabel*, PanelCount> panels_{};
    QLabel* message_ = nullptr;
    QLabel* findMatches_ = nullptr;
    QString stepResult_;
    int resultStep_ = 0; // the history's position after the reported step
    int historyPosition_ = 0;
};

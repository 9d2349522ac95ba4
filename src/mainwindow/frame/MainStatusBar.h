#pragma once
#include <QStatusBar>
#include <array>

class QLabel;

// Six panels: "Sat:", value, "Tp:", value, "Ch:", value. Only the table rules
// write the value panels (1, 3, 5).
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

private:
    std::array<QLabel*, PanelCount> panels_{};
    QLabel* findMatches_ = nullptr;
};

#pragma once
#include <QApplication>
#include <functional>

// The last line of defence: an exception that escapes an event handler is shown
// instead of ending the program. Handlers normally catch their own errors
// (runGuarded); this covers whatever slips through.
class Application : public QApplication {
public:
    Application(int& argc, char** argv);
    bool notify(QObject* receiver, QEvent* event) override;

    // Where escaped errors go; by default a critical message box.
    void setErrorReporter(std::function<void(const QString&)> reporter);

private:
    std::function<void(const QString&)> reportError_;
};

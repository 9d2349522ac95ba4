#pragma once
#include <QObject>

class QSocketNotifier;

namespace platform {

// SIGTERM and SIGINT (a session that ends, `kill`, Ctrl+C in the terminal) ask
// the program to close as the user would, so the window keeps its settings,
// instead of ending it on the spot. The signal only writes a byte to a pipe;
// the event loop turns it into `requested` (a signal arriving before the loop
// runs is heard once it does). Nothing happens on Windows.
class TerminationRequest : public QObject {
    Q_OBJECT
public:
    explicit TerminationRequest(QObject* parent = nullptr);
    ~TerminationRequest() override;

signals:
    void requested();

private:
    QSocketNotifier* notifier_ = nullptr;
};

} // namespace platform

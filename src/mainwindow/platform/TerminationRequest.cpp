/*
 * Turns SIGTERM and SIGINT into the Qt signal `requested` through a socket pair: the handler
 * writes one byte into one end, and a socket notifier on the other end reads it inside the event
 * loop and emits. The pair is process-wide, so while one instance holds it, a second instance
 * installs nothing and its destructor undoes nothing. The holder's destructor restores default
 * handling and frees the pair for a later instance.
 */
#include "mainwindow/platform/TerminationRequest.h"

#include <QSocketNotifier>

#ifdef Q_OS_UNIX
#include <csignal>
#include <sys/socket.h>
#include <unistd.h>
#endif

namespace platform {

#ifdef Q_OS_UNIX
namespace {
int pipeEnds[2] = {-1, -1};

void onSignal(int)
{
    const char byte = 1;
    // Writing is the only work done here, as it is allowed inside a signal handler; a failed write
    // is ignored because the handler has no way to report it.
    [[maybe_unused]] const auto written = ::write(pipeEnds[0], &byte, 1);
}
}

TerminationRequest::TerminationRequest(QObject* parent) : QObject(parent)
{
    // Either the pair is already taken or socketpair failed: notifier_ stays null, so no handler
    // is installed and the destructor skips cleanup.
    if (pipeEnds[0] >= 0 || ::socketpair(AF_UNIX, SOCK_STREAM, 0, pipeEnds) != 0)
        return;
    notifier_ = new QSocketNotifier(pipeEnds[1], QSocketNotifier::Read, this);
    connect(notifier_, &QSocketNotifier::activated, this, [this] {
        char byte = 0;
        // One byte is drained per activation; bytes left by quick repeated signals keep the socket
        // readable, so `requested` is emitted once for each.
        [[maybe_unused]] const auto read = ::read(pipeEnds[1], &byte, 1);
        emit requested();
    });
    struct sigaction action = {};
    action.sa_handler = onSignal;
    sigemptyset(&action.sa_mask);
    // SA_RESTART makes system calls interrupted by the signal resume instead of failing with
    // EINTR.
    action.sa_flags = SA_RESTART;
    ::sigaction(SIGTERM, &action, nullptr);
    ::sigaction(SIGINT, &action, nullptr);
}

TerminationRequest::~TerminationRequest()
{
    if (!notifier_)
        return;
    ::signal(SIGTERM, SIG_DFL);
    ::signal(SIGINT, SIG_DFL);
    // Handlers are reset before the notifier and sockets go, so a late signal never writes to a
    // closed descriptor.
    delete notifier_;
    ::close(pipeEnds[0]);
    ::close(pipeEnds[1]);
    // Marks the pair free, which lets a later instance pass the check in the constructor.
    pipeEnds[0] = pipeEnds[1] = -1;
}
#else
TerminationRequest::TerminationRequest(QObject* parent) : QObject(parent) {}

TerminationRequest::~TerminationRequest() = default;
#endif

} // namespace platform

/*
 * Carries SIGINT and SIGTERM from the signal handler into the event loop: the handler writes a
 * byte to one end of a socket pair, a notifier on the other end reads it and calls the life
 * cycle's `exit`.
 */
#include "platform/runtime/TerminationSignals.h"

#include "platform/runtime/AppLifecycle.h"

#include <QSocketNotifier>

#include <sys/socket.h>
#include <unistd.h>

#include <csignal>
#include <stdexcept>

namespace {

// A signal handler may only write; the event loop reads the other end.
int pipeEnds[2] = {-1, -1};

void onSignal(int)
{
    const char byte = 1;
    [[maybe_unused]] const ssize_t written = ::write(pipeEnds[0], &byte, 1);
}

} // namespace

TerminationSignals::TerminationSignals(AppLifecycle& lifecycle)
{
    if (pipeEnds[0] != -1)
        throw std::logic_error("Singleton!");
    if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, pipeEnds) != 0)
        return;
    auto* notifier = new QSocketNotifier(pipeEnds[1], QSocketNotifier::Read, this);
    connect(notifier, &QSocketNotifier::activated, &lifecycle, [&lifecycle] {
        char byte = 0;
        [[maybe_unused]] const ssize_t read = ::read(pipeEnds[1], &byte, 1);
        lifecycle.exit(0);
    });

    // Installed last, when both ends exist. Without a socket pair the signals keep the handling
    // they had.
    struct sigaction action = {};
    action.sa_handler = onSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    sigaction(SIGINT, &action, nullptr);
    sigaction(SIGTERM, &action, nullptr);
}

TerminationSignals::~TerminationSignals()
{
    // The default handling returns before the ends are closed, so the handler does not write to a
    // closed descriptor.
    signal(SIGINT, SIG_DFL);
    signal(SIGTERM, SIG_DFL);
    for (int& end : pipeEnds) {
        if (end != -1)
            ::close(end);
        end = -1;
    }
}

#include "platform/ui/SessionEnd.h"

#include <QGuiApplication>
#include <QSessionManager>
#include <QSocketNotifier>

#include <array>
#include <cerrno>
#include <csignal>
#include <sys/socket.h>
#include <unistd.h>

namespace {

constexpr std::array EndingSignals = {SIGTERM, SIGHUP};

// The writing end, which the handler uses, and the reading end, which the event loop watches.
std::array<int, 2> SignalPipe = {-1, -1};

extern "C" void NoteSignal(int)
{
    const int savedError = errno;
    const char byte = 1;
    std::ignore = ::write(SignalPipe[0], &byte, 1);
    errno = savedError;
}

class SignalledEnd : public SessionEnd {
public:
    bool MayAsk() override { return false; }
    void Release() override {}
    void Cancel() override {}
};

class ManagedEnd : public SessionEnd {
public:
    explicit ManagedEnd(QSessionManager& manager)
        : Manager(manager)
    {
    }

    bool MayAsk() override { return Manager.allowsInteraction(); }
    void Release() override { Manager.release(); }
    void Cancel() override { Manager.cancel(); }

private:
    QSessionManager& Manager;
};

} // namespace

SessionEndWatcher::SessionEndWatcher(std::function<void(SessionEnd& session)> end)
    : End(std::move(end))
{
    connect(qGuiApp, &QGuiApplication::commitDataRequest, this, [this](QSessionManager& manager) {
        ManagedEnd session(manager);
        End(session);
    });

    if (SignalPipe[0] < 0
        && ::socketpair(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0, SignalPipe.data()) != 0)
        return;
    Notifier = new QSocketNotifier(SignalPipe[1], QSocketNotifier::Read, this);
    connect(Notifier, &QSocketNotifier::activated, this, &SessionEndWatcher::TakeSignal);

    struct sigaction action = {};
    action.sa_handler = NoteSignal;
    action.sa_flags = SA_RESTART;
    sigemptyset(&action.sa_mask);
    for (const int signal : EndingSignals)
        ::sigaction(signal, &action, nullptr);
}

SessionEndWatcher::~SessionEndWatcher()
{
    if (!Notifier)
        return;
    // From now on a signal ends the program at once, as it would have without us.
    for (const int signal : EndingSignals)
        std::signal(signal, SIG_DFL);
}

void SessionEndWatcher::TakeSignal()
{
    std::array<char, 16> bytes{};
    while (::read(SignalPipe[1], bytes.data(), bytes.size()) > 0) {
    }
    SignalledEnd session;
    End(session);
}

#include "platform/ui/SessionEnd.h"

#include <QGuiApplication>
#include <QSessionManager>
#include <QSocketNotifier>
#include <QWidget>

#include <array>
#include <cerrno>
#include <csignal>
#include <sys/socket.h>
#include <unistd.h>
#include <utility>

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

// A signal, or the session manager's last word.
class UnaskedEnd : public SessionEnd {
public:
    bool MayAsk() override { return false; }
    void Release() override {}
    void Cancel() override {}
    bool EndsNow() override { return true; }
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
    bool EndsNow() override { return false; }

private:
    QSessionManager& Manager;
};

class UserWatch : public QObject {
public:
    UserWatch(QObject& owner, std::function<void()> then)
        : QObject(&owner)
        , Then(std::move(then))
    {
        qGuiApp->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        // A window's close is no sign: Qt delivers the program's own close of its main window as one from outside.
        const QEvent::Type type = event->type();
        if (event->spontaneous() && (type == QEvent::KeyPress || type == QEvent::MouseButtonPress)) {
            deleteLater();
            if (const std::function<void()> then = std::exchange(Then, nullptr))
                then();
        }
        return false;
    }

private:
    std::function<void()> Then;
};

} // namespace

SessionEndWatcher::SessionEndWatcher(const QWidget& window, std::function<void(SessionEnd& session)> end)
    : Window(window)
    , End(std::move(end))
{
    connect(qGuiApp, &QGuiApplication::commitDataRequest, this, [this](QSessionManager& manager) {
        ManagedEnd session(manager);
        End(session);
    });
    qGuiApp->installEventFilter(this);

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

bool SessionEndWatcher::eventFilter(QObject* watched, QEvent* event)
{
    // The session manager ends the program this way. Qt would close every window at once, under the boxes and dialogs
    // that run and the work that waits for them.
    if (event->type() != QEvent::Quit || watched != qGuiApp || !Window.isVisible())
        return false;
    EndWithoutQuestion();
    return true;
}

void SessionEndWatcher::TakeSignal()
{
    std::array<char, 16> bytes{};
    while (::read(SignalPipe[1], bytes.data(), bytes.size()) > 0) {
    }
    EndWithoutQuestion();
}

void SessionEndWatcher::EndWithoutQuestion()
{
    UnaskedEnd session;
    End(session);
}

void AwaitTheUser(QObject& owner, std::function<void()> then)
{
    new UserWatch(owner, std::move(then));
}

#pragma once

#include <QObject>

#include <functional>

class QSocketNotifier;
class QWidget;

// The desktop asks the program to end. Its session manager does it in two steps: first it asks every program to keep
// what the user entered, which may let the program ask the user; once all are done it ends them. A session that was
// only saved, or whose end another program's user cancelled, goes on after the first step. A signal ends the
// program at once, and then nothing may be asked.
class SessionEnd {
public:
    virtual ~SessionEnd() = default;
    // False when no question may be asked. True gives the program the user, until Release.
    virtual bool MayAsk() = 0;
    // Once the program is done asking.
    virtual void Release() = 0;
    // The user chose to go on: the desktop stays.
    virtual void Cancel() = 0;
    // False for the first step of the session manager, after which the program goes on.
    virtual bool EndsNow() = 0;
};

// Calls `end` from the event loop when the session manager asks for the user's data to be kept and when it ends the
// program, and when SIGTERM or SIGHUP arrives. The signal handler itself only writes to a pipe, which is all that a
// handler may safely do.
class SessionEndWatcher : public QObject {
public:
    // Only a request to quit while `window` is shown comes from outside: Qt makes one itself once the last window has
    // closed.
    SessionEndWatcher(const QWidget& window, std::function<void(SessionEnd& session)> end);
    ~SessionEndWatcher() override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void TakeSignal();
    void EndWithoutQuestion();

    const QWidget& Window;
    std::function<void(SessionEnd& session)> End;
    QSocketNotifier* Notifier = nullptr;
};

// Calls `then` once, at the user's next key or button press: the sign that the session goes on. The watch ends with
// `owner`.
void AwaitTheUser(QObject& owner, std::function<void()> then);

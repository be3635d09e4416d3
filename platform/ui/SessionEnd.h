#pragma once

#include <QObject>

#include <functional>

class QSocketNotifier;

// The desktop asks the program to end: through its session manager, which may let the program ask the user first, or
// by a signal, after which nothing may be asked.
class SessionEnd {
public:
    virtual ~SessionEnd() = default;
    // False when no question may be asked. True gives the program the user, until Release.
    virtual bool MayAsk() = 0;
    // Once the program is done asking.
    virtual void Release() = 0;
    // The user chose to go on: the desktop stays.
    virtual void Cancel() = 0;
};

// Calls `end` from the event loop when the session manager asks for the user's data to be kept, or when SIGTERM or
// SIGHUP arrives. The signal handler itself only writes to a pipe, which is all that a handler may safely do.
class SessionEndWatcher : public QObject {
public:
    explicit SessionEndWatcher(std::function<void(SessionEnd& session)> end);
    ~SessionEndWatcher() override;

private:
    void TakeSignal();

    std::function<void(SessionEnd& session)> End;
    QSocketNotifier* Notifier = nullptr;
};

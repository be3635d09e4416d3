/*
 * Plays a random user against the running program by posting turns to itself, which whichever
 * event loop is running delivers. A turn plays one queued input, plans the next gesture when the
 * queue is empty, or moves the clock and fires the timers. Turns nest when an input opens a
 * dialog, so TakeTurn keeps track of the loop level that is busy. The tally is shared with the
 * caller, and its "steps" decide when the user starts to leave.
 */
#include "tests/app/random/RandomUser.h"

#include "app/DlApp.h"
#include "app/SDIDecFrame.h"
#include "platform/ui/ModalCover.h"
#include "tests/support/plain/Sandbox.h"

#include <QApplication>
#include <QThread>

#include <iostream>

RandomUser::RandomUser(TdlApp& app, FixedClock& clock, Dice& dice, Tally& tally)
    : App(app)
    , Now(clock)
    , Random(dice)
    , Reached(tally)
    , Input(app.Frame())
    , Hands(app, Input, dice)
{
    App.Frame().installEventFilter(this);
}

void RandomUser::Work(int lastStep)
{
    LastStep = lastStep;
    // The first turn must be posted before InitInstance, which may run dialogs that only a turn
    // can close.
    AskForTurn();
    App.InitInstance();
    MainLoop.exec();
}

bool RandomUser::eventFilter(QObject*, QEvent* event)
{
    if (event->type() == static_cast<QEvent::Type>(WM_TASK_SAVED))
        ++Reached["tasks saved"];
    else if (event->type() == static_cast<QEvent::Type>(WM_TASK_DELETED))
        ++Reached["tasks deleted"];
    return false;
}

void RandomUser::AskForTurn()
{
    QMetaObject::invokeMethod(this, &RandomUser::TakeTurn, Qt::QueuedConnection);
}

void RandomUser::TakeTurn()
{
    // First of all, since this turn may not end before a dialog has been worked and closed.
    AskForTurn();

    // Handling posted events on the side is no invitation to the user.
    const int level = thread()->loopLevel();
    // An input played at level 1 that opens a dialog gets turns at level 2, and these act. Another
    // turn at level 1 before the first has returned does nothing.
    if (level == BusyLoopLevel)
        return;
    const int outerLevel = std::exchange(BusyLoopLevel, level);
    Act();
    BusyLoopLevel = outerLevel;
}

void RandomUser::Act()
{
    QWidget& front = Input.FrontWindow();
    if (!App.Frame().isVisible() && Input.IsEmpty())
        MainLoop.quit();
    else if (front.isVisible() && !QApplication::activePopupWidget() && QApplication::activeWindow() != &front)
        front.activateWindow(); // There is no window manager to do it.
    else if (Input.IsEmpty())
        PlanStep();
    else if (App.Frame().isVisible() && Random.OneIn(20))
        LetTimePass();
    else
        Input.PlayNext();
}

void RandomUser::PlanStep()
{
    const bool isInDialog = QApplication::activeModalWidget() != nullptr || ModalCover::Running() != nullptr;
    // The exchange stands first so that WasInDialog is updated whatever the result.
    if (std::exchange(WasInDialog, isInDialog) && !isInDialog) {
        // This also delivers the turn already posted, which TakeTurn drops because its level is
        // still busy.
        QCoreApplication::sendPostedEvents();
        // AtRest must be set by now, since calling an empty std::function throws.
        AtRest();
    } else if (Reached["steps"] >= LastStep) {
        Hands.AddLeaving();
    } else {
        const int step = ++Reached["steps"];
        const QWidget& front = Input.FrontWindow();
        const char* gesture = Hands.AddAny();
        if (PrintsSteps) {
            std::cerr << step << ": " << gesture << " in " << front.metaObject()->className() << ' '
                      << front.windowTitle().toStdString() << '\n';
        }
    }
}

void RandomUser::LetTimePass()
{
    ++Reached["clock ticks"];
    if (Random.OneIn(5))
        SkipToNextAlarm();
    else
        Now.Advance(Random.Between(0, SecondsPerMinute));
    Timers.Fire(App.Frame());
}

void RandomUser::SkipToNextAlarm()
{
    const TimeValue now = TEnhTime().GetValue();
    std::optional<int64_t> shortestWait;
    for (const TVitalTaskInfo& task : App.Tasks().OwnTasks) {
        for (const DayNumber day : {Today(), Today() + 1}) {
            if (!task.HasAlarm() || !task.StartTime.IsPresent() || !task.OccursOn(day))
                continue;
            // At 23:50, an alarm at 00:10 tomorrow gives 1200 seconds. One due at this very moment
            // gives 0 and is passed over.
            const int64_t wait = MakeTimeValue(TJulianDate(day), task.StartTime.Hour(), task.StartTime.Minute()) - now;
            if (wait > 0)
                shortestWait = std::min(wait, shortestWait.value_or(wait));
        }
    }
    Now.Advance(shortestWait.value_or(0));
}

#pragma once

#include "tests/app/random/Gestures.h"
#include "tests/app/random/RandomDesktop.h"
#include "tests/app/random/SteppedTimers.h"

#include <QEventLoop>

class FixedClock;

// Works the program from its start to its exit, one input for each turn of whichever event loop is running, while time
// passes and alarms fall due. It counts its gestures as "steps", and leaves the program once there are enough.
class RandomUser : public QObject {
public:
    RandomUser(TdlApp& app, FixedClock& clock, Dice& dice, Tally& tally);

    void Work(int lastStep);

    // Called when the last dialog has closed and its messages have been handled.
    std::function<void()> AtRest;
    bool PrintsSteps = false;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void AskForTurn();
    void TakeTurn();
    void Act();
    void PlanStep();
    void LetTimePass();
    void SkipToNextAlarm();

    TdlApp& App;
    FixedClock& Now;
    Dice& Random;
    Tally& Reached;
    InputQueue Input;
    Gestures Hands;
    SteppedTimers Timers;
    QEventLoop MainLoop;
    int LastStep = 0;
    int BusyLoopLevel = 0; // The depth of the event loop whose turn is still being taken.
    bool WasInDialog = false;
};

#pragma once

#include <QObject>

// Holds back every Qt timer for as long as it lives, so that a run does not depend on the speed of the machine.
class SteppedTimers : public QObject {
public:
    SteppedTimers();

    // Fires each running timer of `window` and its descendants once, and every single shot that is waiting.
    void Fire(QObject& window);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    const QEvent* LetThrough = nullptr;
};

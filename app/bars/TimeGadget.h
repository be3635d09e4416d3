#pragma once

#include "app/bars/FormatTimeOfDay.h"

#include <QLabel>

class MessageTarget;
class TEnhTime;

// The clock in the status bar. It also drives the alarms, by posting WM_CLOCK_MINUTE once for each minute it sees.
class TTimeGadget : public QLabel {
    Q_OBJECT

public:
    TTimeGadget(MessageTarget& target, QWidget* parent);

    // Its own timer calls this every 30 seconds.
    void Tick();

private:
    void ShowTime(const TEnhTime& time);

    MessageTarget& NotifyWindow;
    TimeFormat Format;
    int64_t LastMinute = 0;
};

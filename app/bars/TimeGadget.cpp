/*
 * Shows the time in a label and, on a timer, posts a message whenever the minute has changed since
 * the last tick.
 */
#include "app/bars/TimeGadget.h"

#include "views/core/UserMessage.h"

#include <QLocale>
#include <QTimer>

namespace {

constexpr std::chrono::seconds TickPeriod{30};
constexpr int MinimumWidth = 100;

} // namespace

TTimeGadget::TTimeGadget(MessageTarget& target, QWidget* parent)
    : QLabel(parent)
    , NotifyWindow(target)
    , Format(TimeFormat::Of(locale()))
{
    setObjectName("clock");
    setFrameStyle(QFrame::StyledPanel | QFrame::Sunken);
    setAlignment(Qt::AlignCenter);
    // The text must be set before the width is taken from sizeHint().
    ShowTime(TEnhTime());
    setMinimumWidth(std::max(MinimumWidth, sizeHint().width()));

    auto* timer = new QTimer(this);
    connect(timer, &QTimer::timeout, this, &TTimeGadget::Tick);
    timer->start(TickPeriod);
}

void TTimeGadget::Tick()
{
    const TEnhTime now;
    const int64_t minute = now.GetValue() / SecondsPerMinute;
    // With two ticks a minute, the second usually finds the same minute and posts nothing.
    // LastMinute starts at 0, so the first tick posts.
    if (minute != LastMinute) {
        LastMinute = minute;
        NotifyWindow.Post({.Id = WM_CLOCK_MINUTE, .Minute = minute});
    }
    ShowTime(now);
}

void TTimeGadget::ShowTime(const TEnhTime& time)
{
    setText(FormatTimeOfDay(time.Hour(), time.Minute(), Format));
}

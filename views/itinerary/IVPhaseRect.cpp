/*
 * Paints a phase as a bar in the task's color, with its description and the day's place in its
 * length, or nothing if the task is gone.
 */
#include "views/itinerary/IVPhaseRect.h"

#include "platform/os/Strings.h"

IVPhaseRect::IVPhaseRect(const RectBuilder& page, const TRect& area, RectActions actions, TaskKey key, DayNumber day)
    : TaskRect(page, area, actions, key)
    , Day(day)
{
}

void IVPhaseRect::Paint(Canvas& canvas) const
{
    const TVitalTaskInfo* phase = FindTask();
    if (!phase)
        return;

    const Color face = Ground(TaskColor(*phase));
    canvas.DrawRectangle(*this, GetPen(ColorRole::Border), face);

    // Both ends count, so a phase from day 10 to 14 reads (3 of 5) on day 12. An end before the
    // start counts as one day.
    const int length = std::max(phase->EndDate - phase->StartDate, 0) + 1;
    const std::string text = Printf("%s (%d of %d)", phase->Description.c_str(), Day - phase->StartDate + 1, length);
    canvas.DrawText(text, Inset(0, TFontSet::BoxPadding), Fonts[FontRole::Label], InkOn(face), {Align::Center});
}

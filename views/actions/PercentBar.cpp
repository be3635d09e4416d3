#include "views/actions/PercentBar.h"

#include "platform/os/Strings.h"

namespace {

constexpr int Whole = 100;

} // namespace

int ElapsedPercent(const TVitalTaskInfo& action, DayNumber day)
{
    const int length = action.EndDate - action.StartDate;
    if (length == 0)
        return Whole;
    // Nothing of an item has gone before it starts, whenever its goal.
    if (day < action.StartDate)
        return 0;
    return length < 0 ? Whole : std::min((day - action.StartDate) * Whole / length, Whole);
}

std::string PercentText(int percent)
{
    return Printf("%3d%%", percent);
}

void DrawPercentBar(Canvas& canvas, const TRect& box, int percent, const TViewPrefs& prefs, const TFontSet& fonts)
{
    if (box.IsEmpty())
        return;

    // Light text could not be read on white.
    const Color ink = prefs.GetColor(ColorRole::Text);
    const Color empty = IsLight(ink) ? prefs.GetColor(ColorRole::Background) : White;
    canvas.DrawRectangle(box, {prefs.GetColor(ColorRole::Border)}, empty);

    const TRect elapsed = TRect{box.Left, box.Top, box.Left + box.Width() * percent / Whole, box.Bottom}.Inset(1, 1);
    if (!elapsed.IsEmpty())
        canvas.FillRect(elapsed, prefs.GetColor(ColorRole::Fill));
    canvas.DrawText(PercentText(percent), box, fonts[FontRole::Entry], ink, {Align::Center, VerticalAlign::Middle});
}

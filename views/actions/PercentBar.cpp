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

    // The text lies on the time that has gone as well as on the time that is left, which is white unless no text
    // could be read on both.
    const Color text = prefs.GetColor(ColorRole::Text);
    const Color fill = prefs.GetColor(ColorRole::Fill);
    const auto worstContrast = [&](Color empty) {
        const Color ink = LegibleOnBoth(text, empty, fill);
        return std::min(Contrast(ink, empty), Contrast(ink, fill));
    };
    const Color background = prefs.GetColor(ColorRole::Background);
    const bool isWhiteLegible = worstContrast(White) >= std::min(worstContrast(background), LegibleContrast);
    const Color empty = isWhiteLegible ? White : background;
    canvas.DrawRectangle(box, {prefs.GetColor(ColorRole::Border)}, empty);

    const TRect elapsed = TRect{box.Left, box.Top, box.Left + box.Width() * percent / Whole, box.Bottom}.Inset(1, 1);
    if (!elapsed.IsEmpty())
        canvas.FillRect(elapsed, fill);
    const Color ink = LegibleOnBoth(text, empty, fill);
    canvas.DrawText(PercentText(percent), box, fonts[FontRole::Entry], ink, {Align::Center, VerticalAlign::Middle});
}

/*
 * Draws the bar of a phase flat, with a shadow, or as a raised block. DrawPhaseBar fits the front
 * and its depth into the one rect it is given, and PhaseBarHeight allows extra height for the
 * looks that have depth. The rect keeps only the key of its phase and draws nothing if the
 * container does not find it.
 */
#include "views/calendar/PhaseRect.h"

#include "views/core/CalendarContainer.h"

namespace {

// The top and the right side of a block whose front is `face`.
void DrawRaisedSides(Canvas& canvas, const TRect& face, int depth, const Pen& border, Color color)
{
    const int right = face.Right - 1;
    const int bottom = face.Bottom - 1;
    const TPoint backCorner = {right + depth, face.Top - depth};
    canvas.DrawPolygon({{face.Left, face.Top}, {face.Left + depth, backCorner.Y}, backCorner, {right, face.Top}},
                       border, color);
    canvas.DrawPolygon({{right, face.Top}, backCorner, {backCorner.X, bottom - depth}, {right, bottom}}, border, color);
}

} // namespace

TPhaseRect::TPhaseRect(const RectBuilder& page, const TRect& area, TaskKey phase)
    : TCalRectBase(page, area)
    , Phase(phase)
{
}

void TPhaseRect::Paint(Canvas& canvas) const
{
    if (const TVitalTaskInfo* phase = Container.FindTask(Phase))
        DrawPhaseBar(canvas, *this, Prefs().PhaseStyle(), phase->Description, TaskColor(*phase), Prefs(), Fonts);
}

int PhaseBarHeight(PhaseLook look, const TFontSet& fonts)
{
    const int text = fonts.FontHeight(FontRole::Label);
    // A text height of 16 counts as 20 in the looks with depth, before the padding.
    return (look == PhaseLook::Flat ? text : text * 5 / 4) + 2 * TFontSet::BoxPadding;
}

void DrawPhaseBar(Canvas& canvas, const TRect& bar, PhaseLook look, std::string_view text, Color face,
                  const TViewPrefs& prefs, const TFontSet& fonts)
{
    const Pen border = {prefs.GetColor(ColorRole::Border)};
    const int depth = bar.Height() / 4;

    TRect front = bar;
    if (look == PhaseLook::Shadowed) {
        // A bar 20 high has a depth of 5, so the front is 15 high and the shadow, moved by 5, ends
        // at the bar's own edge. The shadow goes first, as the front covers most of it.
        front = {bar.Left, bar.Top, bar.Right - depth, bar.Bottom - depth};
        canvas.FillRect(front.Moved(depth, depth), prefs.GetColor(ColorRole::Shadow));
    } else if (look == PhaseLook::Raised) {
        front = {bar.Left, bar.Top + depth, bar.Right - depth, bar.Bottom};
        DrawRaisedSides(canvas, front, depth, border, face);
    }
    canvas.DrawRectangle(front, border, face);
    canvas.DrawText(text, front.Moved(0, look == PhaseLook::Flat ? 2 : 1), fonts[FontRole::Label], prefs.InkOn(face),
                    {Align::Center});
}

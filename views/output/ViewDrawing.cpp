/*
 * Lays the view out once, in the constructor, and paints the kept rects on each call of Paint. The
 * height is the lowest bottom edge plus a margin, so a view without rects still gives a picture 10
 * pixels tall.
 */
#include "views/output/ViewDrawing.h"

#include "views/core/CView.h"
#include "views/core/CalendarContainer.h"

namespace {

constexpr int BottomMargin = 10;

} // namespace

ViewDrawing::ViewDrawing(TCView& view)
    : Background(view.Container.Prefs().GetColor(ColorRole::Background))
{
    Canvas measuring;
    view.BuildRects(measuring, view.Container.Fonts(), view.ClientRect(), Rects);

    int bottom = 0;
    for (const auto& rect : Rects)
        bottom = std::max(bottom, rect->Bottom);
    Size_ = {view.ClientRect().Width(), bottom + BottomMargin};
}

void ViewDrawing::Paint(Canvas& canvas) const
{
    canvas.FillRect({0, 0, Size_.Width, Size_.Height}, Background);
    for (const auto& rect : Rects)
        rect->Paint(canvas);
}

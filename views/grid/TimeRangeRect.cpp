/*
 * Draws a strip of column headings, the hour above the minutes, and highlights the columns of the
 * dragged range. Paint works from the back to the front: ground, selection, labels and then the
 * column lines.
 */
#include "views/grid/TimeRangeRect.h"

#include "platform/os/Strings.h"
#include "views/core/CalendarContainer.h"

TTimeRangeRect::TTimeRangeRect(const RectBuilder& page, const TRect& area, RectActions actions,
                               const SlotColumns& columns)
    : SlotRect(page, area, actions, columns)
{
    Bottom = Top + Fonts.BoxHeight(FontRole::Label, 2);
}

void TTimeRangeRect::Paint(Canvas& canvas) const
{
    // The top row of pixels belongs to the legend.
    const TRect face = {Left, Top + 1, Right, Bottom};
    canvas.DrawRectangle(face, GetPen(ColorRole::Border), GetColor(ColorRole::Fill));
    // Cut to the face, so that the highlight also stays off the legend's row of pixels.
    if (IsSelected)
        canvas.DrawRectangle(RangeArea().Intersection(face), GetPen(ColorRole::Border), Prefs().GetHighlight());

    for (int column = 0; column < Columns.Count(); ++column) {
        const TRect label = ColumnArea(column, column).Inset(1, TFontSet::BoxPadding);
        const SlotTime time = SlotToTime(Columns.StartOf(column), Container.UsesMilitaryTime());
        // The text is given the ground it stands on, so it has to follow the highlight. A column
        // that starts at 9:30 reads 09 over :30.
        const Color ground = IsInRange(column) ? Prefs().GetHighlight() : GetColor(ColorRole::Fill);
        DrawRectText(canvas, Printf("%02d", time.Hour), label, FontRole::Label, ground, {Align::Center});
        DrawRectText(canvas, Printf(":%02d", time.Minute), label, FontRole::Label, ground,
                     {Align::Center, VerticalAlign::Bottom});
    }
    PaintColumnLines(canvas, face.Top);
}

/*
 * Sizes one line of text by its font and paints it over its fill.
 */
#include "views/core/StaticRect.h"

TStaticRect::TStaticRect(const RectBuilder& page, const TRect& area, std::string text, FontRole font,
                         ColorRole fillRole, Align alignment)
    : TCalRectBase(page, area)
    , Text(std::move(text))
    , TextFont(font)
    , FillRole(fillRole)
    , Alignment(alignment)
{
    // AddRow passes all the free room as the area and goes on below this bottom, so the area's own
    // height must be dropped.
    Bottom = Top + Fonts.BoxHeight(font);
}

void TStaticRect::Paint(Canvas& canvas) const
{
    canvas.FillRect(*this, GetColor(FillRole));
    const VerticalAlign vertical = Alignment == Align::Center ? VerticalAlign::Middle : VerticalAlign::Top;
    DrawRectText(canvas, Text, Inset(0, 1), TextFont, GetColor(FillRole), {Alignment, vertical});
}

/*
 * Decides what kind of layout is under way and puts the title rows at the top of its free area.
 */
#include "views/core/RectBuilder.h"

#include "views/core/CView.h"
#include "views/core/CalendarContainer.h"
#include "views/core/StaticRect.h"

// A layout is for the screen when `rects` is the view's own list, compared by address.
// IsForPicture reads IsForScreen, so that member must stay declared first.
RectBuilder::RectBuilder(const TCView& view, Canvas& canvas, const TFontSet& fonts, const TRect& area, RectArray& rects)
    : Container(view.Container)
    , Surface(canvas)
    , Fonts(fonts)
    , Area(area)
    , Rects(rects)
    , IsForScreen(&rects == &view.GetRects())
    , IsForPicture(!IsForScreen && rects.For == LayoutFor::Picture)
    , Free(area)
{
}

void RectBuilder::AddTitles(TitleSet set, DayNumber start, DayNumber end)
{
    for (const TitleLine line : {TitleLine::Title, TitleLine::Subtitle}) {
        std::string text = Container.Prefs().FormatTitle(set, line, start, end);
        if (!text.empty())
            AddRow<TStaticRect>(std::move(text), line == TitleLine::Title ? FontRole::Title : FontRole::LabelItalic);
    }
}

#pragma once

#include "views/core/RectArray.h"

class TCView;

// One layout in the making: what it is made for, and how far down the area it has come.
class RectBuilder {
public:
    RectBuilder(const TCView& view, Canvas& canvas, const TFontSet& fonts, const TRect& area, RectArray& rects);

    // Makes `Rect(*this, area, arguments...)`.
    template<class Rect, class... Arguments>
    Rect& Add(const TRect& area, Arguments&&... arguments)
    {
        auto rect = std::make_unique<Rect>(*this, area, std::forward<Arguments>(arguments)...);
        Rect& added = *rect;
        Rects.Add(std::move(rect));
        return added;
    }

    // Puts a rect that decides its own height at the top of Free, which then starts below it.
    template<class Rect, class... Arguments>
    Rect& AddRow(Arguments&&... arguments)
    {
        Rect& row = Add<Rect>(Free, std::forward<Arguments>(arguments)...);
        Free.Top = row.Bottom;
        return row;
    }

    // The title and the subtitle as rows. An empty one takes no room.
    void AddTitles(TitleSet set, DayNumber start, DayNumber end = NoDate);

    const TCalendarContainer& Container;
    const Canvas& Surface;
    const TFontSet& Fonts;
    const TRect Area;
    RectArray& Rects;
    // A layout for paper or a metafile must leave the view and the container as they are.
    const bool IsForScreen;
    const bool IsForPicture;
    TRect Free;
};

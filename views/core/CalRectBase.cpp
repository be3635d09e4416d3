/*
 * Gives the rects of a view's layout their shared look and text drawing, and ties a task's rect to
 * its task by key. The constructor takes the container and the fonts from the builder, and the
 * helpers read colours and sizes through these two. Both are held by reference, so they must
 * outlive the rect.
 */
#include "views/core/CalRectBase.h"

#include "views/core/CalendarContainer.h"
#include "views/core/RectBuilder.h"

TCalRectBase::TCalRectBase(const RectBuilder& page, const TRect& area, RectActions actions)
    : TRect(area)
    , Balloon(actions.Balloon)
    , PopupMenu(actions.PopupMenu)
    , Container(page.Container)
    , Fonts(page.Fonts)
{
}

const TViewPrefs& TCalRectBase::Prefs() const
{
    return Container.Prefs();
}

FontRole TCalRectBase::FontToFit(std::span<const Fitting> texts) const
{
    const Font& label = Fonts[FontRole::Label];
    // A text exactly as wide as its room still fits, and an empty list keeps the label font.
    const bool isAllFitting =
        std::ranges::all_of(texts, [&](const Fitting& text) { return label.TextWidth(text.Text) <= text.Width; });
    return isAllFitting ? FontRole::Label : FontRole::Entry;
}

int TCalRectBase::DrawRectText(Canvas& canvas, std::string_view text, const TRect& area, FontRole font, Color ground,
                               TextFormat format) const
{
    return canvas.DrawText(text, area, Fonts[font], InkOn(ground), format);
}

void TCalRectBase::DrawLabel(Canvas& canvas, std::string_view text, const TRect& marks, LabelSide side, FontRole font,
                             Color ground) const
{
    const int width = Fonts[font].TextWidth(text);
    // With a gap of 2, a text 30 wide to the left of marks at 100 runs from 68 to 98. The
    // intersection then cuts it to this rect less a gap at either side.
    const int left = side == LabelSide::Left ? marks.Left - TextGap() - width : marks.Right + TextGap();
    const TRect area = TRect{left, marks.Top, left + width, marks.Bottom}.Intersection(Inset(TextGap(), 0));
    if (area.IsEmpty())
        return;
    canvas.FillRect(area, ground);
    DrawRectText(canvas, text, area, font, ground);
}

TaskRect::TaskRect(const RectBuilder& page, const TRect& area, RectActions actions, TaskKey key)
    : TCalRectBase(page, area, actions)
    , Key(key)
{
}

const TVitalTaskInfo* TaskRect::FindTask() const
{
    return Container.FindTask(Key);
}

Color TaskColor(const TVitalTaskInfo& task)
{
    return TColorSet::PaletteEntry(task.GetColorIndex());
}

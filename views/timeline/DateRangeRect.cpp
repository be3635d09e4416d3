#include "views/timeline/DateRangeRect.h"

#include "platform/os/Strings.h"

namespace {

constexpr int Margin = TFontSet::BoxPadding;

} // namespace

TDateRangeRect::TDateRangeRect(const RectBuilder& page, const TRect& area, RectActions actions,
                               std::shared_ptr<const TimeColumns> columns)
    : TCalRectBase(page, area, actions)
    , Columns(std::move(columns))
{
    Bottom = Top + Fonts.BoxHeight(FontRole::Label, 2);
}

void TDateRangeRect::Paint(Canvas& canvas) const
{
    canvas.DrawRectangle(*this, GetPen(ColorRole::Border), GetColor(ColorRole::Fill));
    if (SelFrom != NoDate)
        DrawSelection(canvas);
    for (int column = 0; column < Columns->Count(); ++column)
        DrawColumn(canvas, column);
}

void TDateRangeRect::DrawSelection(Canvas& canvas) const
{
    const TRect band = {ColumnBox(Columns->ColumnOf(SelFrom)).Left, Top, ColumnBox(Columns->ColumnOf(SelTo)).Right,
                        Bottom};
    if (IsSelected)
        canvas.DrawRectangle(band, GetPen(ColorRole::Border), Prefs().GetHighlight());
    else
        canvas.FillRect({band.Left + 1, Top + Height() / 2 + Margin, band.Right - 1, Bottom - Margin},
                        Prefs().GetHighlight());
}

void TDateRangeRect::DrawColumn(Canvas& canvas, int column) const
{
    const TRect box = ColumnBox(column);
    const bool startsHeading = StartsHeading(column);
    if (startsHeading)
        DrawHeading(canvas, column);

    // Columns that were squeezed onto paper have no room for a label.
    if (box.Width() >= FontHeight(FontRole::Label))
        DrawRectText(canvas, Label(column), box.Inset(0, Margin), FontRole::Label,
                     {Align::Center, VerticalAlign::Bottom});

    const int tickTop = startsHeading ? Top : Top + Height() / 2 - Margin;
    canvas.DrawLine({box.Left, tickTop}, {box.Left, Bottom}, GetPen(ColorRole::Lines));
}

// It may run on over the next columns. One that would run into the next heading is left out.
void TDateRangeRect::DrawHeading(Canvas& canvas, int column) const
{
    int next = column + 1;
    while (next < Columns->Count() && !StartsHeading(next))
        ++next;
    const bool isLast = next == Columns->Count();
    const TRect room = {ColumnBox(column).Left + Fonts.Scaled(1), Top + Margin,
                        (isLast ? Right : ColumnBox(next).Left) - 1, Bottom};

    const std::string heading = Heading(column);
    const FontRole font = FontToFit(heading, room.Width());
    if (isLast || Fonts[font].TextWidth(heading) <= room.Width())
        DrawRectText(canvas, heading, room, font);
}

TRect TDateRangeRect::ColumnBox(int column) const
{
    return TRect{Left, Top, Left + Columns->ColumnWidth(), Bottom}.Moved(column * Columns->ColumnWidth(), 0);
}

std::string TDateRangeRect::Heading(int column) const
{
    const TJulianDate date(Columns->FirstDayOf(column));
    return Columns->Level() <= ZoomLevel::Week ? ShortMonthName(date.GetMonth()) : std::to_string(date.GetYear());
}

std::string TDateRangeRect::Label(int column) const
{
    const TJulianDate date(Columns->FirstDayOf(column));
    switch (Columns->Level()) {
    case ZoomLevel::Month:
        return ShortMonthName(date.GetMonth());
    case ZoomLevel::Quarter:
        return Printf("Q%d", (date.GetMonth() - January) / MonthsPerQuarter + 1);
    default:
        return std::to_string(date.GetDay());
    }
}

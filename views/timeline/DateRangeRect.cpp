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
    const FontRole labelFont = LabelFont();
    for (int column = 0; column < Columns->Count(); ++column)
        DrawColumn(canvas, column, labelFont);
    DrawHeadings(canvas);
}

bool TDateRangeRect::HoldsSelectionAt(TPoint point) const
{
    const int column = Columns->ColumnOf(Columns->DateAtX(point.X));
    return SelFrom != NoDate && column >= Columns->ColumnOf(SelFrom) && column <= Columns->ColumnOf(SelTo);
}

// One font for every label, so that a wide one such as "May" does not stand out in a smaller one.
FontRole TDateRangeRect::LabelFont() const
{
    std::vector<std::string> labels;
    for (int column = 0; column < Columns->Count(); ++column)
        labels.push_back(Label(column));
    const int width = Columns->ColumnWidth() - TextGap();
    std::vector<Fitting> fitting;
    for (const std::string& label : labels)
        fitting.push_back({label, width});
    return FontToFit(fitting);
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

void TDateRangeRect::DrawColumn(Canvas& canvas, int column, FontRole labelFont) const
{
    const TRect box = ColumnBox(column);
    // Columns that were squeezed onto paper have no room for a label.
    if (box.Width() >= FontHeight(FontRole::Label))
        DrawRectText(canvas, Label(column), box.Inset(0, Margin), labelFont, ColumnGround(column, true),
                     {Align::Center, VerticalAlign::Bottom});

    const int tickTop = StartsHeading(column) ? Top : Top + Height() / 2 - Margin;
    canvas.DrawLine({box.Left, tickTop}, {box.Left, Bottom}, GetPen(ColorRole::Lines));
}

// A heading starts on its column, or just after the one before it when that one is wider than its own columns, as a
// year on a lone first column is. It has a ground of its own, so that the ticks it crosses do not run through it. One
// that would start beyond its own columns, which only squeezed columns on paper can do, is left out.
void TDateRangeRect::DrawHeadings(Canvas& canvas) const
{
    const Font& font = Fonts[FontRole::Label];
    const TRect inner = Inset(Fonts.Scaled(1), Margin);
    int free = inner.Left;
    for (int column = 0; column < Columns->Count(); ++column) {
        if (!StartsHeading(column))
            continue;
        int next = column + 1;
        while (next < Columns->Count() && !StartsHeading(next))
            ++next;
        const int spanEnd = next == Columns->Count() ? inner.Right : ColumnBox(next).Left;

        const std::string heading = Heading(column);
        const int left = std::max(ColumnBox(column).Left + Fonts.Scaled(1), free);
        if (left >= spanEnd)
            continue;
        const TRect area =
            TRect{left, inner.Top, left + font.TextWidth(heading), inner.Top + font.Height()}.Intersection(inner);
        const Color ground = ColumnGround(column, false);
        canvas.FillRect(area, ground);
        DrawRectText(canvas, heading, area, FontRole::Label, ground);
        free = area.Right + TextGap() * 2;
    }
}

// A dragged range lights only the lower line, and the whole band only while the ruler is selected.
Color TDateRangeRect::ColumnGround(int column, bool isLowerLine) const
{
    const bool isInRange = SelFrom != NoDate && (isLowerLine || IsSelected) && column >= Columns->ColumnOf(SelFrom)
                           && column <= Columns->ColumnOf(SelTo);
    return isInRange ? Prefs().GetHighlight() : GetColor(ColorRole::Fill);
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

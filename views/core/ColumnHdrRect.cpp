/*
 * Lays out and paints the titles of a list, and is the one source of its column edges. The
 * constructor turns shares of the width into fixed x positions; Paint and the rows below then get
 * their cells from GetColumn, so titles and entries line up.
 */
#include "views/core/ColumnHdrRect.h"

TColumnHdrRect::TColumnHdrRect(const RectBuilder& page, const TRect& area, std::span<const ColumnTitle> columns,
                               Placement placement, std::string_view caption)
    : TCalRectBase(page, area)
    , IsRowFlag(placement == Placement::ScrollRow)
    , Caption(caption)
{
    Bottom = Top + Fonts.BoxHeight(FontRole::Label, Caption.empty() ? 1 : 2);

    int x = Left;
    for (const ColumnTitle& column : columns) {
        // The last column runs to Right and takes up what rounding leaves: shares of 33, 33 and 34
        // in a width of 101 give 33, 33 and 35. Addresses are compared, so equal titles do no
        // harm.
        const int next = &column == &columns.back() ? Right : x + column.Percent * Width() / 100;
        Columns.push_back({column.Title, x, next});
        x = next;
    }
}

TRect TColumnHdrRect::GetColumn(size_t index, const TRect& row) const
{
    if (index >= Columns.size())
        return row;
    return {Columns[index].XFrom, row.Top, Columns[index].XTo, row.Bottom};
}

void TColumnHdrRect::Paint(Canvas& canvas) const
{
    const Color fill = GetColor(ColorRole::Fill);
    canvas.FillRect(*this, fill);
    const TRect inner = Inset(1, TFontSet::BoxPadding);
    DrawRectText(canvas, Caption, inner, FontRole::Label, fill, {Align::Center});

    // Under a caption the titles start halfway down: at 20 in a header 40 high.
    const TRect titles = {Left, Caption.empty() ? Top : Top + Height() / 2, Right, inner.Bottom};
    std::vector<Fitting> fitting;
    for (size_t index = 0; index < Columns.size(); ++index)
        fitting.push_back({Columns[index].Title, GetColumn(index, titles).Inset(TextGap(), 0).Width()});
    const FontRole font = FontToFit(fitting);

    for (size_t index = 0; index < Columns.size(); ++index) {
        const TRect cell = GetColumn(index, titles);
        const TRect room = cell.Inset(TextGap(), 0);
        // Smaller titles keep to the middle of the line.
        DrawRectText(canvas, Columns[index].Title, room.WithHeight(FontHeight(FontRole::Label)), font, fill,
                     {Align::Center, VerticalAlign::Middle});
        if (index > 0)
            canvas.DrawLine({cell.Left, cell.Top}, {cell.Left, cell.Bottom}, GetPen(ColorRole::Lines));
    }
    canvas.DrawLine({Left + 1, Bottom - 1}, {Right - 1, Bottom - 1}, GetPen(ColorRole::Border));
}

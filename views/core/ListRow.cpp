/*
 * Paints a task's row in a fixed order: Paint fills the ground, looks the task up and hands it to
 * PaintTask, where a derived row can call the cell and remark helpers. A task that has gone leaves
 * a blank row. The header is held by reference and must outlive the row.
 */
#include "views/core/ListRow.h"

ListRow::ListRow(const RectBuilder& page, const TRect& area, RectActions actions, TaskKey key,
                 const TColumnHdrRect& header)
    : TaskRect(page, area, actions, key)
    , Header(header)
{
    Bottom = Top + LineHeight();
}

void ListRow::Paint(Canvas& canvas) const
{
    canvas.FillRect(*this, OwnGround());
    if (const TVitalTaskInfo* task = FindTask())
        PaintTask(canvas, *task);
}

void ListRow::PaintCell(Canvas& canvas, size_t column, std::string_view text) const
{
    DrawRectText(canvas, text, Column(column).Inset(TextGap(), 0), FontRole::Label, OwnGround());
    // The last column ends at the row's right edge, so it gets no line.
    if (Column(column).Right < Right)
        PaintSeparator(canvas, column);
}

void ListRow::PaintSeparator(Canvas& canvas, size_t column) const
{
    const int x = Column(column).Right;
    canvas.DrawLine({x, Top}, {x, Bottom}, GetPen(ColorRole::Lines));
}

int ListRow::RemarkHeight(const Canvas& canvas, size_t column, std::string_view text) const
{
    // The width and font must be those of PaintRemark, or the height would not match what is
    // drawn.
    const int width = Column(column).Inset(TextGap(), 0).Width();
    return text.empty() ? 0 : canvas.WrappedExtent(text, Fonts[FontRole::LabelItalic], width).Height;
}

void ListRow::PaintRemark(Canvas& canvas, size_t column, std::string_view text, TextFormat format) const
{
    TRect area = Column(column).Inset(TextGap(), 0);
    area.Top += LineHeight();
    DrawRectText(canvas, text, area, FontRole::LabelItalic, OwnGround(), format);
}

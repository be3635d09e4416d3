#pragma once

#include "views/core/ColumnHdrRect.h"

// A task's row in a list. It takes its columns from the header above it, and starts one line high.
class ListRow : public TaskRect {
public:
    ListRow(const RectBuilder& page, const TRect& area, RectActions actions, TaskKey key, const TColumnHdrRect& header);

    void Paint(Canvas& canvas) const final;

protected:
    // The ground has been filled.
    virtual void PaintTask(Canvas& canvas, const TVitalTaskInfo& task) const = 0;

    int LineHeight() const { return FontHeight(FontRole::Label); }
    TRect Column(size_t index) const { return Header.GetColumn(index, *this); }
    // Left-aligned on the first line, with a separator after it unless the column is the last.
    void PaintCell(Canvas& canvas, size_t column, std::string_view text) const;
    void PaintSeparator(Canvas& canvas, size_t column) const;

    // A remark is wrapped, in italics, below the first line. An empty one has no height.
    int RemarkHeight(const Canvas& canvas, size_t column, std::string_view text) const;
    void PaintRemark(Canvas& canvas, size_t column, std::string_view text,
                     TextFormat format = {.WordWrap = true}) const;

private:
    const TColumnHdrRect& Header;
};

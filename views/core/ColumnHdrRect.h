#pragma once

#include "views/core/CalRectBase.h"

#include <span>

struct ColumnTitle {
    std::string_view Title;
    int Percent;
};

// The titles of a list's columns, under a caption if it has one. The rows below take their columns from it.
class TColumnHdrRect : public TCalRectBase {
public:
    enum class Placement { Fixed, ScrollRow };

    // The texts are not copied.
    TColumnHdrRect(const RectBuilder& page, const TRect& area, std::span<const ColumnTitle> columns,
                   Placement placement, std::string_view caption = {});

    RectKind Kind() const override { return IsRowFlag ? RectKind::TaskRow : RectKind::ColumnHeader; }
    bool IsScrollRow() const override { return IsRowFlag; }
    bool HeadsRows() const override { return IsRowFlag; }
    void Paint(Canvas& canvas) const override;

    // `row` with the left and right edges of a column; unchanged when there is no such column.
    TRect GetColumn(size_t index, const TRect& row) const;

private:
    struct Column {
        std::string_view Title;
        int XFrom;
        int XTo;
    };

    std::vector<Column> Columns;
    bool IsRowFlag;
    std::string_view Caption;
};

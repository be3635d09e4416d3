#pragma once

#include "views/core/CalRectBase.h"

// One line of text on a plain ground, as high as its font needs.
class TStaticRect : public TCalRectBase {
public:
    TStaticRect(const RectBuilder& page, const TRect& area, std::string text, FontRole font,
                ColorRole fillRole = ColorRole::Background, Align alignment = Align::Center);

    RectKind Kind() const override { return RectKind::StaticText; }
    void Paint(Canvas& canvas) const override;

private:
    std::string Text;
    FontRole TextFont;
    ColorRole FillRole;
    Align Alignment;
};

// A label that stands among task rows, scrolls with them and heads those below it.
class TScrollStatic : public TStaticRect {
public:
    using TStaticRect::TStaticRect;

    RectKind Kind() const override { return RectKind::TaskRow; }
    bool IsScrollRow() const override { return true; }
    bool HeadsRows() const override { return true; }
};

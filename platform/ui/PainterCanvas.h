#pragma once

#include "platform/ui/Canvas.h"

class QPainter;

// Draws through a QPainter, in its logical coordinates: on a widget, an image or a printer.
class PainterCanvas : public Canvas {
public:
    // Nothing outside `visible` needs drawing.
    PainterCanvas(QPainter& painter, const TRect& visible);

    bool IsVisible(const TRect& area) const override;
    void FillRect(const TRect& area, Color fill) override;
    void DrawRectangle(const TRect& area, const Pen& outline, Color fill) override;
    void DrawPolyline(const std::vector<TPoint>& points, const Pen& pen) override;
    void DrawPolygon(const std::vector<TPoint>& points, const Pen& outline, Color fill) override;

protected:
    void DrawTextLine(const TextLine& line, const Font& font, Color ink) override;

private:
    void DrawSegment(TPoint from, TPoint to, const Pen& pen);

    QPainter& Painter;
    TRect Visible;
};

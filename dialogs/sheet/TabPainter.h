#pragma once

#include "dialogs/sheet/TabRow.h"

#include <QPainter>

// Draws a tab strip in the greys of its palette: the raised page, the tabs on top of it and the scroll arrows.
class TabPainter {
public:
    TabPainter(QWidget& strip, const TabRow& row);

    void Paint(int current);

    // The selected tab is set in it, and every tab is measured with it, so that none changes its width.
    static QFont BoldFont(const QWidget& strip);

private:
    void DrawPageFrame(int current);
    void DrawTab(int index, bool selected);
    void DrawLabel(const QString& label, const QRect& area, bool selected, bool enabled);
    void DrawTornEdge(int top);
    void DrawArrow(const TRect& area, Qt::ArrowType type, bool active);
    void DrawLitEdge(const QPolygon& points);
    void DrawEdge(const QColor& color, const QPolygon& points);

    const QWidget& Strip;
    const TabRow& Row;
    QPainter Painter;
    QColor HiliteColor;
    QColor ShadowColor;
    QColor FrameColor;
};

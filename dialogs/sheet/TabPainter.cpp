#include "dialogs/sheet/TabPainter.h"

#include <QStyleOption>
#include <QWidget>

namespace {

// How much lower than the selected tab the others stand.
constexpr int Drop = 2;
// The size of a tab's cut corners.
constexpr int Corner = 4;

} // namespace

TabPainter::TabPainter(QWidget& strip, const TabRow& row)
    : Strip(strip)
    , Row(row)
    , Painter(&strip)
    , HiliteColor(strip.palette().color(QPalette::Light))
    , ShadowColor(strip.palette().color(QPalette::Mid))
    , FrameColor(strip.palette().color(QPalette::Shadow))
{
}

QFont TabPainter::BoldFont(const QWidget& strip)
{
    QFont font = strip.font();
    font.setBold(true);
    return font;
}

void TabPainter::Paint(int current)
{
    DrawPageFrame(current);
    for (int index = Row.FirstVisible; index < Row.Count() && Row.TabRect(index).Left <= Row.TabLimit(); ++index)
        DrawTab(index, index == current);
    if (Row.HasArrows()) {
        DrawArrow(Row.LeftArrow(), Qt::LeftArrow, Row.LeftArrowActive());
        DrawArrow(Row.RightArrow(), Qt::RightArrow, Row.RightArrowActive());
    }
}

void TabPainter::DrawPageFrame(int current)
{
    const int top = Row.TabHeight;
    const int right = Strip.width() - 1;
    const int bottom = Strip.height() - 1;

    // The top edge has a gap, where the selected tab is open to the page.
    const TRect gap = Row.TabRect(current);
    DrawLitEdge({{0, bottom - 1}, {0, top}, {std::min(gap.Left, Row.TabLimit()), top}});
    DrawLitEdge({{std::min(gap.Right, Row.TabLimit()), top}, {right - 1, top}});
    DrawEdge(ShadowColor, {{1, bottom - 1}, {right - 1, bottom - 1}, {right - 1, top + 1}});
    DrawEdge(FrameColor, {{0, bottom}, {right, bottom}, {right, top}});
}

void TabPainter::DrawTab(int index, bool selected)
{
    const TPropertyEntry& entry = Row.Entries[index];
    const int x = Row.TabRect(index).Left;
    const int left = selected ? x : x + 1;
    const int right = x + entry.Width;
    const int top = selected ? 0 : Drop;
    const int bottom = selected ? Row.TabHeight : Row.TabHeight - 1;

    Painter.save();
    if (Row.HasArrows() && right - 2 > Row.TabLimit()) {
        DrawTornEdge(top);
        Painter.setClipRect(0, 0, Row.TabLimit(), Strip.height());
    }
    DrawLitEdge({{left, bottom}, {left, top + Corner}, {left + Corner, top}, {right - Corner - 1, top}});
    DrawEdge(ShadowColor, {{right - Corner, top + 1}, {right - 2, top + Corner - 1}, {right - 2, bottom}});
    DrawEdge(FrameColor, {{right - 1, top + Corner}, {right - 1, bottom}});
    DrawLabel(entry.Label, ToQRect({left + 2, top + 2, right - 3, Row.TabHeight + 1}), selected, entry.Enabled);
    Painter.restore();
}

void TabPainter::DrawLabel(const QString& label, const QRect& area, bool selected, bool enabled)
{
    Painter.setFont(selected ? BoldFont(Strip) : Strip.font());
    Painter.setPen(Strip.palette().color(enabled ? QPalette::Active : QPalette::Disabled, QPalette::WindowText));
    Painter.drawText(area, Qt::AlignCenter | Qt::TextSingleLine | Qt::TextShowMnemonic, label);

    if (selected && Strip.hasFocus()) {
        QStyleOptionFocusRect focus;
        focus.initFrom(&Strip);
        focus.rect = area;
        Strip.style()->drawPrimitive(QStyle::PE_FrameFocusRect, &focus, &Painter, &Strip);
    }
}

void TabPainter::DrawTornEdge(int top)
{
    const int x = Row.TabLimit();
    const int bottom = Row.TabHeight;
    const int third = (bottom - top) / 3;
    DrawEdge(ShadowColor,
             {{x + 1, top}, {x + 2, top + third}, {x, top + 2 * third}, {x + 2, bottom - 2}, {x + 1, bottom}});
}

void TabPainter::DrawArrow(const TRect& area, Qt::ArrowType type, bool active)
{
    QStyleOptionToolButton button;
    button.initFrom(&Strip);
    button.state = active ? QStyle::State_Raised | QStyle::State_Enabled : QStyle::State_Raised;
    button.palette.setCurrentColorGroup(active ? QPalette::Active : QPalette::Disabled);
    button.rect = ToQRect(area);
    button.subControls = QStyle::SC_ToolButton;
    button.features = QStyleOptionToolButton::Arrow;
    button.arrowType = type;
    button.iconSize = button.rect.size();
    Strip.style()->drawComplexControl(QStyle::CC_ToolButton, &button, &Painter, &Strip);
}

void TabPainter::DrawLitEdge(const QPolygon& points)
{
    // A highlight alone is lost against the nearly white windows of most desktops.
    DrawEdge(HiliteColor, points.translated(1, 1));
    DrawEdge(ShadowColor, points);
}

void TabPainter::DrawEdge(const QColor& color, const QPolygon& points)
{
    // Through the middle of the pixels, so that the line keeps its place on a dense display.
    Painter.setPen(color);
    Painter.setRenderHint(QPainter::Antialiasing);
    Painter.drawPolyline(QPolygonF(points).translated(0.5, 0.5));
    Painter.setRenderHint(QPainter::Antialiasing, false);
}

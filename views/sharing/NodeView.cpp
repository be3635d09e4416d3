#include "views/sharing/NodeView.h"

#include "platform/ui/Color.h"

#include <QPainter>

namespace {

Color Opaque(const QColor& ink, const QColor& ground)
{
    const auto mix = [&](int one, int other) {
        return static_cast<uint8_t>(std::lround(one * ink.alphaF() + other * (1 - ink.alphaF())));
    };
    return {mix(ink.red(), ground.red()), mix(ink.green(), ground.green()), mix(ink.blue(), ground.blue())};
}

// The faint colour of a placeholder, made dark or light enough to be seen: some dark palettes give it on their ground
// almost in the ground's own colour.
QColor ConnectorInk(const QPalette& palette)
{
    const QColor ground = palette.color(QPalette::Base);
    return ToQColor(ShadeLegibleOn(Opaque(palette.color(QPalette::PlaceholderText), ground), Opaque(ground, ground)));
}

// The newest child is the last of its siblings on the screen.
bool IsLastRow(const TNode& node)
{
    return node.Parent->Children.front().get() == &node;
}

void DrawConnectors(QPainter& painter, const OutlineRow& row, const TNode& node)
{
    const QColor ink = ConnectorInk(row.Palette);
    const int top = row.Area.y();
    const int middle = top + row.Area.height() / 2;

    const TNode* ancestor = &node;
    for (int level = node.Depth - 1; level >= 0; --level, ancestor = ancestor->Parent) {
        const int x = row.Area.x() + TNodeView::BitmapSize / 2 + row.Indent * level;
        const bool isOwnLevel = ancestor == &node;
        if (!IsLastRow(*ancestor))
            painter.fillRect(x, top, 1, row.Area.height(), ink);
        else if (isOwnLevel)
            painter.fillRect(x, top, 1, middle - top + 1, ink);
        if (isOwnLevel)
            painter.fillRect(x + 1, middle, row.Indent - 1, 1, ink);
    }
}

// The style's own frame may be in the highlight colour, and most rows of an outline are highlighted.
void DrawFocus(QPainter& painter, const OutlineRow& row)
{
    painter.setPen(QPen(painter.pen().color(), 1, Qt::DotLine));
    painter.drawRect(QRectF(row.Area).adjusted(0.5, 0.5, -0.5, -0.5));
}

} // namespace

const QIcon& TNodeView::ChooseBitmap(const TNode& node) const
{
    if (!node.HasChildList)
        return LeafBitmap;
    return node.Expanded ? ExpandedBitmap : CollapsedBitmap;
}

QSize TNodeView::Measure(const TNode&, const QFontMetrics* font) const
{
    return {BitmapSize, std::max(BitmapSize + 2, font ? font->height() : 0)};
}

void TNodeView::Draw(QPainter& painter, OutlineRow& row, const TNode& node) const
{
    DrawConnectors(painter, row, node);
    const int left = row.Area.x() + node.Depth * row.Indent;
    const int top = row.Area.y() + row.Area.height() / 2 - BitmapSize / 2;
    ChooseBitmap(node).paint(&painter, left, top, BitmapSize, BitmapSize);
    row.Area.setLeft(left + BitmapSize + 1);
}

void TStringView::Draw(QPainter& painter, OutlineRow& row, const TNode& node) const
{
    painter.fillRect(row.Area, row.Palette.base());
    TNodeView::Draw(painter, row, node);
    if (row.IsSelected)
        painter.fillRect(row.Area, row.Palette.highlight());

    // The end of a path is what tells it from the others.
    const QRect textArea = row.Area.adjusted(2, 0, -2, 0);
    const QString& text = static_cast<const TStringNode&>(node).Text;
    painter.setPen(row.Palette.color(row.IsSelected ? QPalette::HighlightedText : QPalette::Text));
    painter.drawText(textArea, Qt::TextSingleLine | Qt::AlignVCenter,
                     painter.fontMetrics().elidedText(text, Qt::ElideMiddle, textArea.width()));
    if (row.HasFocus)
        DrawFocus(painter, row);
}

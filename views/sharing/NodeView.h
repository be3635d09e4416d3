#pragma once

#include "views/sharing/Node.h"

#include <QIcon>
#include <QPalette>

class QFontMetrics;

// One row of an outline, as a list box hands it over for drawing.
struct OutlineRow {
    QRect Area;
    QPalette Palette;
    int Indent = 0;
    bool IsSelected = false;
    bool HasFocus = false;
};

// Measures and draws the rows of many nodes: the connector lines, and a mark for expanded, collapsed or leaf.
class TNodeView {
public:
    static constexpr int BitmapSize = 12;

    virtual ~TNodeView() = default;

    void SetExpandedBitmap(const QIcon& bitmap) { ExpandedBitmap = bitmap; }
    void SetCollapsedBitmap(const QIcon& bitmap) { CollapsedBitmap = bitmap; }
    void SetLeafBitmap(const QIcon& bitmap) { LeafBitmap = bitmap; }
    const QIcon& ChooseBitmap(const TNode& node) const;

    virtual QSize Measure(const TNode& node, const QFontMetrics* font) const;
    // Moves the left edge of the row's area past the lines and the mark.
    virtual void Draw(QPainter& painter, OutlineRow& row, const TNode& node) const;

private:
    QIcon ExpandedBitmap;
    QIcon CollapsedBitmap;
    QIcon LeafBitmap;
};

// Adds the text of a TStringNode, in the painter's font. Only the text shows the selection.
class TStringView : public TNodeView {
public:
    void Draw(QPainter& painter, OutlineRow& row, const TNode& node) const override;
};

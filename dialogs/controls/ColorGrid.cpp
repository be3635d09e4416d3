/*
 * Draws the palette as touching cells and moves one mark through them by pointer or key. Both ways
 * end in Mark, which ignores an index outside the palette, repaints and reports the new colour.
 */
#include "dialogs/controls/ColorGrid.h"

#include "views/settings/ColorSet.h"

#include <QPainter>

#include <algorithm>
#include <qdrawutil.h>

namespace {

constexpr int Rows = 8;
constexpr int LastIndex = TColorSet::PaletteSize - 1;
constexpr QRect FirstCell(10, 10, 28, 18);

QRect Cell(int index)
{
    // The quotient is the column and the remainder the row. Index 10 is column 1, row 2, so its
    // cell starts at x = 10 + 28 = 38 and y = 10 + 36 = 46.
    return FirstCell.translated(index / Rows * FirstCell.width(), index % Rows * FirstCell.height());
}

} // namespace

ColorGrid::ColorGrid(QWidget* parent, int index)
    : PickerPopup(parent)
    , Marked(std::clamp(index, 0, LastIndex))
{
    setAccessibleName("Colors");
}

void ColorGrid::PaintFace(QPainter& painter)
{
    // Without an outline, white would melt into a light ground and black into a dark one.
    qDrawPlainRect(&painter, FirstCell.united(Cell(LastIndex)).adjusted(-1, -1, 1, 1), palette().color(QPalette::Mid));
    for (int index = 0; index <= LastIndex; ++index)
        painter.fillRect(Cell(index), ToQColor(TColorSet::PaletteEntry(index)));

    // One of the two rings shows on any colour.
    qDrawPlainRect(&painter, Cell(Marked).adjusted(-1, -1, 1, 1), Qt::black, 2);
    // The black ring covers the pixel around the cell and the cell's outermost one, so this ring
    // lies right inside it. Both come after all the cells, which would otherwise paint over them.
    qDrawPlainRect(&painter, Cell(Marked).adjusted(1, 1, -1, -1), Qt::white);
}

void ColorGrid::PickAt(QPoint point)
{
    int index = 0;
    while (index < LastIndex && !Cell(index).contains(point))
        ++index;
    Mark(index);
}

void ColorGrid::MoveByKey(int key)
{
    switch (key) {
    case Qt::Key_Left:
        // A column is Rows entries long, so a sideways step keeps the row. From index 3 this gives
        // -5, which Mark ignores. Up from 8 gives 7, the foot of the column before.
        return Mark(Marked - Rows);
    case Qt::Key_Right:
        return Mark(Marked + Rows);
    case Qt::Key_Up:
        return Mark(Marked - 1);
    case Qt::Key_Down:
        return Mark(Marked + 1);
    default:
        return;
    }
}

void ColorGrid::Mark(int index)
{
    if (index < 0 || index > LastIndex)
        return;
    Marked = index;
    update();
    Q_EMIT ColorMarked(index);
}

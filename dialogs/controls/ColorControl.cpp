/*
 * Shows a palette index as a swatch and opens a grid to choose another. The grid reports each
 * colour it marks to SetIndex, so the field repaints and emits Changed at every move through the
 * grid, not just at a final choice.
 */
#include "dialogs/controls/ColorControl.h"

#include "dialogs/controls/ColorGrid.h"
#include "views/settings/ColorSet.h"

#include <QPainter>

#include <qdrawutil.h>

namespace {

constexpr int SwatchWidth = 48;
constexpr int SwatchMargin = 2;

} // namespace

TColorControl::TColorControl(QWidget* parent)
    : DropField(parent)
{
}

void TColorControl::SetIndex(int index)
{
    // Changed is emitted even when the index stays the same.
    Index = index;
    update();
    Q_EMIT Changed();
}

int TColorControl::ValueWidth() const
{
    return SwatchWidth;
}

void TColorControl::PaintValue(QPainter& painter, const QRect& area)
{
    const QBrush fill(ToQColor(TColorSet::PaletteEntry(Index)));
    const QRect swatch = area.adjusted(SwatchMargin, SwatchMargin, -SwatchMargin, -SwatchMargin);
    qDrawPlainRect(&painter, swatch, palette().color(QPalette::Mid), 1, &fill);
}

PickerPopup* TColorControl::CreatePicker()
{
    auto* grid = new ColorGrid(this, Index);
    connect(grid, &ColorGrid::ColorMarked, this, &TColorControl::SetIndex);
    return grid;
}

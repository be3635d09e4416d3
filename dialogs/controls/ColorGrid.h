#pragma once

#include "dialogs/controls/PickerPopup.h"

// The whole palette, column by column, with one colour marked.
class ColorGrid : public PickerPopup {
    Q_OBJECT

public:
    ColorGrid(QWidget* parent, int index);

Q_SIGNALS:
    void ColorMarked(int index);

protected:
    void PaintFace(QPainter& painter) override;
    void PickAt(QPoint point) override;
    void MoveByKey(int key) override;

private:
    void Mark(int index);

    int Marked;
};

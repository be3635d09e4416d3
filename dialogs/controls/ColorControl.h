#pragma once

#include "dialogs/controls/DropField.h"

// A swatch of one palette colour, whose drop button opens the grid of them all.
class TColorControl : public DropField {
    Q_OBJECT

public:
    explicit TColorControl(QWidget* parent = nullptr);

    int GetIndex() const { return Index; }
    void SetIndex(int index);

protected:
    int ValueWidth() const override;
    void PaintValue(QPainter& painter, const QRect& area) override;
    PickerPopup* CreatePicker() override;

private:
    int Index = 0;
};

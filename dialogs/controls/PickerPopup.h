#pragma once

#include <QWidget>

// A small pop-up in which one thing is picked by a click, or by the arrow keys and then Enter or Esc. It holds the
// keyboard while it is open, and a click elsewhere closes it.
class PickerPopup : public QWidget {
    Q_OBJECT

public:
    static constexpr int Width = 190;
    static constexpr int Height = 170;

    explicit PickerPopup(QWidget* parent);

    // Just below `anchor`, which is in screen coordinates, or above it where the screen ends.
    void PlaceUnder(const QRect& anchor);

protected:
    virtual void PaintFace(QPainter& painter) = 0;
    virtual void PickAt(QPoint point) = 0;
    virtual void MoveByKey(int key) = 0;
    // The user has made a choice.
    virtual void Finish();

    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
};

#pragma once

#include <QWidget>

// A small pop-up in which one thing is picked by a click, or by the arrow keys and then Enter or Esc. It holds the
// keyboard and the mouse while it is open. A click elsewhere closes it and goes on to what it was aimed at.
class PickerPopup : public QWidget {
    Q_OBJECT

public:
    static constexpr int Width = 190;
    static constexpr int Height = 170;

    explicit PickerPopup(QWidget* parent);

    // Just below `anchor`, which is in screen coordinates, or above it where there is more room for it there. The room
    // is that of the screen, or on a desktop that does not say where windows are, the part of the window it belongs to
    // that is surely on the screen: that desktop puts the pop-up where it is asked to relative to the window.
    void PlaceUnder(const QRect& anchor);
    // A click in `area`, which is in screen coordinates, only closes the pop-up: it is the button that opened it, which
    // would open it again.
    void KeepClicksIn(const QRect& area) { OpenerButton = area; }

protected:
    virtual void PaintFace(QPainter& painter) = 0;
    virtual void PickAt(QPoint point) = 0;
    virtual void MoveByKey(int key) = 0;
    // The user has made a choice.
    virtual void Finish();

    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void PassOn(const QMouseEvent& press) const;

    QRect OpenerButton;
};

#include "dialogs/controls/PickerPopup.h"

#include "platform/ui/Placement.h"

#include <QKeyEvent>
#include <QPainter>
#include <QTimer>

#include <qdrawutil.h>

namespace {

// Long enough to see what was clicked.
constexpr std::chrono::milliseconds PauseAfterClick(150);
constexpr int GapToAnchor = 1;
constexpr float FrameOpacity = 0.45F;

} // namespace

PickerPopup::PickerPopup(QWidget* parent)
    : QWidget(parent, Qt::Popup)
{
    setAttribute(Qt::WA_WindowPropagation);
    setFixedSize(Width, Height);
}

void PickerPopup::PlaceUnder(const QRect& anchor)
{
    QRect place(anchor.x(), anchor.y() + anchor.height() + GapToAnchor, Width, Height);
    if (place.bottom() > ScreenAreaAt(anchor.topLeft()).bottom())
        place.moveTop(anchor.y() - GapToAnchor - Height);
    setGeometry(KeptOnScreen(place));
}

void PickerPopup::Finish()
{
    close();
}

void PickerPopup::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), palette().base());
    QColor frame = palette().color(QPalette::Text);
    frame.setAlphaF(FrameOpacity);
    qDrawPlainRect(&painter, rect(), frame);
    PaintFace(painter);
}

void PickerPopup::mousePressEvent(QMouseEvent* event)
{
    if (!rect().contains(event->pos())) {
        close();
    } else if (event->button() == Qt::LeftButton) {
        PickAt(event->pos());
        QTimer::singleShot(PauseAfterClick, this, &PickerPopup::Finish);
    }
}

void PickerPopup::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter || event->key() == Qt::Key_Escape)
        Finish();
    else
        MoveByKey(event->key());
}

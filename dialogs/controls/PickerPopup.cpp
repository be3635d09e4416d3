#include "dialogs/controls/PickerPopup.h"

#include "platform/ui/Placement.h"

#include <QApplication>
#include <QKeyEvent>
#include <QPainter>
#include <QTimer>
#include <QWindow>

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
    // Where the platform would pass a click beside the pop-up on, it is not passed on twice.
    setAttribute(Qt::WA_NoMouseReplay);
    setFixedSize(Width, Height);
}

void PickerPopup::PlaceUnder(const QRect& anchor)
{
    const QRect bounds = KnowsWindowPlaces() ? ScreenAreaAt(anchor.topLeft()) : SurelyShownPart(*parentWidget());
    const QRect below(anchor.x(), anchor.y() + anchor.height() + GapToAnchor, Width, Height);
    const QRect above = below.translated(0, -anchor.height() - 2 * GapToAnchor - Height);
    const int roomBelow = bounds.y() + bounds.height() - below.y();
    const int roomAbove = anchor.y() - GapToAnchor - bounds.y();
    const bool goesAbove = roomBelow < Height && roomAbove > roomBelow;
    setGeometry(KeptInside(goesAbove ? above : below, bounds));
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
        PassOn(*event);
    } else if (event->button() == Qt::LeftButton) {
        PickAt(event->pos());
        QTimer::singleShot(PauseAfterClick, this, &PickerPopup::Finish);
    }
}

// The press came to the pop-up only because it held the mouse. It goes on to the window that the pop-up belongs to,
// as long as that one takes input. It goes at once: should it wait, the keyboard would be handed back to the field.
void PickerPopup::PassOn(const QMouseEvent& press) const
{
    QWidget& window = *parentWidget()->window();
    const QWidget* modal = QApplication::activeModalWidget();
    const bool isClickable = (!modal || modal == &window) && window.windowHandle();
    const QPointF local = window.mapFromGlobal(press.globalPosition());
    if (!isClickable || !window.rect().contains(local.toPoint())
        || OpenerButton.contains(press.globalPosition().toPoint()))
        return;

    // A desktop may have handed the keyboard to the pop-up, and not give it back by itself.
    window.activateWindow();
    QMouseEvent passed(press.type(), local, local, press.globalPosition(), press.button(), press.buttons(),
                       press.modifiers(), press.pointingDevice());
    QCoreApplication::sendEvent(window.windowHandle(), &passed);
}

void PickerPopup::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter || event->key() == Qt::Key_Escape)
        Finish();
    else
        MoveByKey(event->key());
}

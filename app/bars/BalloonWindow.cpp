/*
 * Shows a short text beside the pointer, in a window that takes neither focus nor mouse input.
 * SetText hides the window and starts the delay; ShowNow, called by the timer or directly, places,
 * shapes and shows it. A filter on the whole application empties the text when a popup window
 * opens.
 */
#include "app/bars/BalloonWindow.h"

#include "platform/ui/Placement.h"

#include <QApplication>
#include <QBitmap>
#include <QPainter>

namespace {

constexpr std::chrono::milliseconds ShowDelay{400};
constexpr int MaxTextLength = 25;
constexpr QSize Padding(10, 4);
constexpr qreal EndRadius = 7.5;
constexpr QPoint OffsetFromPointer(-2, 22);
constexpr int ScreenMargin = 2;
constexpr int LiftAtScreenBottom = 42;

// The vertical radius is half the height, so the left and right ends are curved all the way,
// however tall the box is.
void FillRoundEnded(QPainter& painter, const QRectF& box, QColor color)
{
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(color);
    painter.drawRoundedRect(box, EndRadius, box.height() / 2);
}

QBitmap RoundEndedMask(QSize size)
{
    QImage shape(size, QImage::Format_ARGB32_Premultiplied);
    shape.fill(Qt::transparent);
    QPainter painter(&shape);
    FillRoundEnded(painter, shape.rect(), Qt::black);
    return QBitmap::fromImage(shape.createAlphaMask());
}

} // namespace

BalloonWindow::BalloonWindow(QWidget* parent)
    : QWidget(parent, Qt::ToolTip | Qt::WindowTransparentForInput)
{
    setAttribute(Qt::WA_ShowWithoutActivating);
    Delay.setSingleShot(true);
    connect(&Delay, &QTimer::timeout, this, &BalloonWindow::ShowNow);
    qApp->installEventFilter(this);
}

// On X11 a menu takes the pointer, so the tool bar hears that it has left its button. Elsewhere it does not.
bool BalloonWindow::eventFilter(QObject* watched, QEvent* event)
{
    const auto* widget =
        event->type() == QEvent::Show && watched->isWidgetType() ? static_cast<QWidget*>(watched) : nullptr;
    if (widget && widget->windowType() == Qt::Popup)
        SetText({});
    return QWidget::eventFilter(watched, event);
}

void BalloonWindow::SetText(const QString& text)
{
    // Longer texts are cut to 25 characters without a sign that something is left out.
    Text_ = text.left(MaxTextLength);
    hide();
    if (Text_.isEmpty())
        Delay.stop();
    else
        Delay.start(ShowDelay);
}

void BalloonWindow::ShowNow()
{
    // On a direct call the timer may still be running and would show the balloon a second time.
    Delay.stop();
    if (Text_.isEmpty())
        return;
    // This sets the size from which the mask is made, so it has to come first.
    PlaceNearCursor();
    // A mask shapes the window even on a desktop that cannot show transparency.
    setMask(RoundEndedMask(size()));
    show();
}

void BalloonWindow::PlaceNearCursor()
{
    const QPoint pointer = QCursor::pos();
    const QRect screen = ScreenAreaAt(pointer);
    QRect place(pointer + OffsetFromPointer, fontMetrics().size(Qt::TextSingleLine, Text_) + Padding);
    if (place.left() < screen.left())
        place.moveLeft(screen.left() + ScreenMargin);
    else if (place.right() > screen.right())
        place.moveRight(screen.right() - ScreenMargin);
    // The balloon starts 22 pixels below the pointer; lifted by 42, its top is 20 pixels above it.
    if (place.bottom() > screen.bottom())
        place.translate(0, -LiftAtScreenBottom);
    setGeometry(place);
}

void BalloonWindow::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    // What the yellow leaves of the black, inside the mask, is the outline.
    painter.fillRect(rect(), Qt::black);
    FillRoundEnded(painter, rect().adjusted(1, 1, -1, -1), Qt::yellow);
    painter.setPen(Qt::black);
    painter.drawText(rect(), Qt::AlignCenter | Qt::TextSingleLine, Text_);
}

#include "platform/ui/Placement.h"

#include <QDeadlineTimer>
#include <QGuiApplication>
#include <QScreen>
#include <QWidget>
#include <QWindow>

namespace {

// Far longer than a desktop takes.
constexpr std::chrono::milliseconds LongestPlacement(2000);
constexpr std::chrono::milliseconds PlacementPoll(20);

QRect CenteredIn(const QRect& area, QSize size)
{
    return {area.x() + (area.width() - size.width()) / 2, area.y() + (area.height() - size.height()) / 2, size.width(),
            size.height()};
}

// A window that has not been shown yet has not taken the size of its content.
QSize SettledSize(QWidget& window)
{
    if (!window.isVisible() && !window.testAttribute(Qt::WA_Resized))
        window.adjustSize();
    return window.frameSize();
}

} // namespace

QRect ScreenAreaAt(QPoint point)
{
    const QScreen* screen = QGuiApplication::screenAt(point);
    return (screen ? screen : QGuiApplication::primaryScreen())->availableGeometry();
}

QRect KeptOnScreen(QRect window)
{
    const bool centerIsOnScreen = QGuiApplication::screenAt(window.center()) != nullptr;
    const QRect screen = ScreenAreaAt(centerIsOnScreen ? window.center() : window.topLeft());
    window.setSize(window.size().boundedTo(screen.size()));
    window.moveLeft(std::clamp(window.x(), screen.x(), screen.x() + screen.width() - window.width()));
    window.moveTop(std::clamp(window.y(), screen.y(), screen.y() + screen.height() - window.height()));
    return window;
}

void AwaitPlacement(const QWidget& window)
{
    // A desktop places a window before it puts it on the screen, which is when the window is exposed.
    const QDeadlineTimer deadline(LongestPlacement);
    while (window.isVisible() && window.windowHandle() && !window.windowHandle()->isExposed() && !deadline.hasExpired())
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, PlacementPoll.count());
}

void CenterOnScreen(QWidget& window)
{
    const QWidget& anchor = window.parentWidget() ? *window.parentWidget() : window;
    window.move(KeptOnScreen(CenteredIn(anchor.screen()->availableGeometry(), SettledSize(window))).topLeft());
}

void CenterOverParent(QWidget& window)
{
    if (const QWidget* parent = window.parentWidget()) {
        const QRect place = CenteredIn(parent->window()->frameGeometry(), SettledSize(window));
        if (KeptOnScreen(place) == place) {
            window.move(place.topLeft());
            return;
        }
    }
    CenterOnScreen(window);
}

#include "platform/ui/Placement.h"

#include <QApplication>
#include <QCursor>
#include <QDeadlineTimer>
#include <QElapsedTimer>
#include <QEvent>
#include <QGuiApplication>
#include <QPointer>
#include <QScreen>
#include <QTimer>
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

bool HasNoFrame(const QWidget& window)
{
    return window.windowFlags().testFlag(Qt::FramelessWindowHint) || window.windowType() == Qt::Popup
           || window.windowType() == Qt::ToolTip;
}

// None while the desktop has not framed the window yet. Qt gives nonsense while the desktop is framing it.
QMargins KnownFrameMargins(const QWidget& window)
{
    const QMargins margins = window.windowHandle() ? window.windowHandle()->frameMargins() : QMargins();
    const bool makesSense = margins.left() >= 0 && margins.top() >= 0 && margins.right() >= 0 && margins.bottom() >= 0;
    return makesSense ? margins : QMargins();
}

// The screen that holds most of `frame`: the one under its middle, or else under its top left corner.
QRect AreaFor(const QRect& frame)
{
    const bool centerIsOnScreen = QGuiApplication::screenAt(frame.center()) != nullptr;
    return ScreenAreaAt(centerIsOnScreen ? frame.center() : frame.topLeft());
}

// A size set by the program would keep the window as large as it is, so the room is given as its largest size.
void FitInto(QWidget& window, const QRect& area)
{
    const QSize room = area.size().shrunkBy(FrameMargins(window));
    if (window.width() > room.width() || window.height() > room.height())
        window.resize(window.size().boundedTo(room));
}

// Fits a window again once the desktop has framed it. It gives up after a while, so that it never undoes where the
// user has moved the window.
class FitWhenFramed : public QObject {
public:
    static constexpr const char* Name = "fitWhenFramed";

    explicit FitWhenFramed(QWidget& window)
        : QObject(&window)
        , Window(window)
    {
        setObjectName(Name);
        window.installEventFilter(this);
        QTimer::singleShot(LongestPlacement, this, &QObject::deleteLater);
    }

    static bool IsFramed(const QWidget& window) { return HasNoFrame(window) || !KnownFrameMargins(window).isNull(); }

protected:
    // Where the program draws the frame itself, as on Wayland, the window neither moves nor changes its size when the
    // frame comes. The frame is there once the window is first on the screen, when it is exposed.
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched == &Window && event->type() == QEvent::Show && Window.windowHandle())
            Window.windowHandle()->installEventFilter(this);
        const bool mayBeFramed = event->type() == QEvent::Move || event->type() == QEvent::Resize
                                 || event->type() == QEvent::Show || event->type() == QEvent::Expose;
        if (mayBeFramed && Window.isVisible() && IsFramed(Window)) {
            Window.removeEventFilter(this);
            if (Window.windowHandle())
                Window.windowHandle()->removeEventFilter(this);
            deleteLater();
            KeepOnScreen(Window, Window.frameGeometry().topLeft(), Window.size());
        }
        return false;
    }

private:
    QWidget& Window;
};

// The window that a pop-up belongs to: the one that opened it, through any pop-ups between, as a submenu's menu.
const QWidget* OwnerOf(const QWidget& popup)
{
    const QWidget* owner = popup.parentWidget();
    while (owner && owner->window()->windowType() == Qt::Popup)
        owner = owner->window()->parentWidget();
    return owner ? owner : QApplication::activeWindow();
}

// Watches every window of the program as it is shown and as it changes its size.
class WindowKeeper : public QObject {
public:
    static constexpr const char* Name = "windowKeeper";

    explicit WindowKeeper(QObject& application)
        : QObject(&application)
    {
        setObjectName(Name);
        application.installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (!watched->isWidgetType() || !static_cast<QWidget*>(watched)->isWindow())
            return false;
        auto& window = *static_cast<QWidget*>(watched);
        if (event->type() == QEvent::Resize)
            HoldLeastSize(window);
        else if (event->type() == QEvent::Show && window.windowType() == Qt::Popup && !KnowsWindowPlaces())
            KeepInSight(window);
        return false;
    }

private:
    // Far longer than a desktop takes to answer a window's new size.
    static constexpr std::chrono::milliseconds InsistenceTime{500};

    void HoldLeastSize(QWidget& window)
    {
        if (!IsBelowLeastSize(window))
            return;
        // A desktop that gives the same size again at once insists on it, as one that tiles its windows does: the
        // window keeps it rather than fight the desktop.
        const QSize given = window.size();
        if (&window == Refused && given == RefusedSize && !SinceRefusal.hasExpired(InsistenceTime.count()))
            return;
        Refused = &window;
        RefusedSize = given;
        SinceRefusal.start();
        // Once Qt has finished with the size it was given.
        QTimer::singleShot(0, &window, [&window] {
            if (IsBelowLeastSize(window))
                window.resize(window.size().expandedTo(window.minimumSize()));
        });
    }

    // A maximized or full-screen window has the size that the desktop must give it.
    static bool IsBelowLeastSize(const QWidget& window)
    {
        const QSize least = window.minimumSize();
        return !(window.windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen))
               && (window.width() < least.width() || window.height() < least.height());
    }

    // Qt leaves a pop-up where it would open on such a desktop, as a menu beside its menu bar's last title, for the
    // desktop to move onto the screen; not every desktop does. It is moved into its window while it is being shown,
    // before the desktop sees it. One that opens at the pointer, as a context menu does, goes over to the other side of
    // the pointer where it would run past the window, as it does where the desktop says where windows are: it leaves
    // the point clicked in sight, and the pointer is on the screen even where the window is not.
    static void KeepInSight(QWidget& popup)
    {
        const QWidget* owner = OwnerOf(popup);
        if (!owner)
            return;
        const QRect area = SurelyShownPart(*owner);
        QRect frame = popup.geometry();
        if (const QPoint pointer = QCursor::pos(); frame.topLeft() == pointer) {
            if (frame.right() > area.right() && pointer.x() - frame.width() >= area.left())
                frame.moveRight(pointer.x() - 1);
            if (frame.bottom() > area.bottom() && pointer.y() - frame.height() >= area.top())
                frame.moveBottom(pointer.y() - 1);
        }
        popup.move(KeptInside(frame, area).topLeft());
    }

    QPointer<QWidget> Refused;
    QSize RefusedSize;
    QElapsedTimer SinceRefusal;
};

} // namespace

QRect ScreenAreaAt(QPoint point)
{
    const QScreen* screen = QGuiApplication::screenAt(point);
    return (screen ? screen : QGuiApplication::primaryScreen())->availableGeometry();
}

QMargins FrameMargins(const QWidget& window)
{
    const QWidget& top = *window.window();
    if (HasNoFrame(top))
        return {};
    // Until a window is on the screen, Qt may measure its frame against a size that it no longer has, as when the
    // desktop answers a resize with the size that the window had when it was framed. A dialog is framed by the same
    // desktop as its parent, whose frame stands in for its own until then.
    const QWidget* parent = top.parentWidget() ? top.parentWidget()->window() : nullptr;
    const bool onScreen = top.windowHandle() && top.windowHandle()->isExposed();
    if (parent && !onScreen) {
        if (const QMargins parents = KnownFrameMargins(*parent); !parents.isNull())
            return parents;
    }
    if (const QMargins own = KnownFrameMargins(top); !own.isNull())
        return own;
    return parent ? KnownFrameMargins(*parent) : QMargins();
}

QRect KeptInside(QRect frame, const QRect& area)
{
    frame.moveLeft(std::max(area.left(), std::min(frame.left(), area.left() + area.width() - frame.width())));
    frame.moveTop(std::max(area.top(), std::min(frame.top(), area.top() + area.height() - frame.height())));
    return frame;
}

void KeepOnScreen(QWidget& window, QPoint framePlace, QSize size)
{
    const QMargins margins = FrameMargins(window);
    const QRect area = AreaFor(QRect(framePlace, size.grownBy(margins)));
    window.resize(size);
    FitInto(window, area);
    const QPoint place = KeptInside(QRect(framePlace, window.size().grownBy(margins)), area).topLeft();
    // Where the frame is known or guessed, the window is placed by its inside, as a dialog is as it is shown. Where it
    // is not, Qt asks the desktop to put the frame there.
    if (margins.isNull())
        window.move(place);
    else
        window.setGeometry({place + QPoint(margins.left(), margins.top()), window.size()});
    if (!FitWhenFramed::IsFramed(window)
        && !window.findChild<QObject*>(FitWhenFramed::Name, Qt::FindDirectChildrenOnly))
        new FitWhenFramed(window);
}

void KeepWindowsWhole()
{
    QObject& application = *QCoreApplication::instance();
    if (!application.findChild<QObject*>(WindowKeeper::Name, Qt::FindDirectChildrenOnly))
        new WindowKeeper(application);
}

void PlaceAsShown(QWidget& window, Placement placement)
{
    const QWidget* parent = window.parentWidget() ? window.parentWidget()->window() : nullptr;
    const QRect area = (parent ? parent : &window)->screen()->availableGeometry();
    FitInto(window, area);
    const QMargins margins = FrameMargins(window);
    const QSize frameSize = window.size().grownBy(margins);
    QRect frame = CenteredIn(area, frameSize);
    if (placement == Placement::OverParent && parent) {
        if (const QRect overParent = CenteredIn(parent->frameGeometry(), frameSize);
            KeptInside(overParent, area) == overParent)
            frame = overParent;
    }
    // Placed by its inside: Qt would place the frame by frame margins that it does not know yet while the desktop is
    // framing the window, and so put the inside where the frame was to go.
    const QPoint inside = KeptInside(frame, area).topLeft() + QPoint(margins.left(), margins.top());
    window.setGeometry({inside, window.size()});
}

void AwaitPlacement(const QWidget& window)
{
    // A desktop places a window before it puts it on the screen, which is when the window is exposed.
    const QDeadlineTimer deadline(LongestPlacement);
    while (window.isVisible() && window.windowHandle() && !window.windowHandle()->isExposed() && !deadline.hasExpired())
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, PlacementPoll.count());
}

bool KnowsWindowPlaces()
{
    return !QGuiApplication::platformName().startsWith("wayland");
}

QRect SurelyShownPart(const QWidget& widget)
{
    const QWidget& window = *widget.window();
    const QMargins margins = FrameMargins(window);
    const QRect inside(window.mapToGlobal(QPoint(0, 0)), window.size());
    const QRect screenFromFrame(inside.topLeft() - QPoint(margins.left(), margins.top()),
                                window.screen()->availableGeometry().size());
    return inside & screenFromFrame;
}

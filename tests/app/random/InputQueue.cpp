/*
 * Stores input as functions and plays them one at a time, each through Qt's test support or as an
 * event made here. Mouse and wheel input remembers its window and checks on playing whether that
 * window can still take it, while keys look for the front window at that moment.
 */
#include "tests/app/random/InputQueue.h"

#include <QApplication>
#include <QTest>

InputQueue::InputQueue(QWidget& desk)
    : Desk(desk)
{
}

void InputQueue::Click(QWidget& window, QPoint point, Qt::MouseButton button)
{
    Hover(window, point);
    AddMouseEvent(QEvent::MouseButtonPress, window, point, button);
    AddMouseEvent(QEvent::MouseButtonRelease, window, point, button);
}

void InputQueue::DoubleClick(QWidget& window, QPoint point)
{
    Click(window, point);
    // QTest lets this much time pass after every release.
    Add([] { QTest::lastMouseTimestamp -= QTest::mouseDoubleClickInterval; });
    // With the added time taken back, this press follows the first within the double-click
    // interval.
    Click(window, point);
}

void InputQueue::Drag(QWidget& window, const std::vector<QPoint>& path)
{
    // The path must hold at least one point.
    Hover(window, path.front());
    AddMouseEvent(QEvent::MouseButtonPress, window, path.front(), Qt::LeftButton);
    for (const QPoint point : path)
        Hover(window, point);
    AddMouseEvent(QEvent::MouseButtonRelease, window, path.back(), Qt::LeftButton);
}

void InputQueue::Hover(QWidget& window, QPoint point)
{
    AddMouseEvent(QEvent::MouseMove, window, point, Qt::NoButton);
}

void InputQueue::AddMouseEvent(QEvent::Type type, QWidget& window, QPoint point, Qt::MouseButton button)
{
    Add([=, this, target = QPointer(&window)] {
        // A press or move for a window that has gone is dropped. A release must still arrive, or
        // Qt would go on believing that the button is down, so the desk gets it at a point just
        // outside itself.
        if (!target || !target->isVisible()) {
            if (type == QEvent::MouseButtonRelease)
                QTest::mouseRelease(Desk.windowHandle(), button, {}, {-1, -1});
        } else if (type == QEvent::MouseButtonPress) {
            QTest::mousePress(target->windowHandle(), button, {}, point);
        } else if (type == QEvent::MouseButtonRelease) {
            QTest::mouseRelease(target->windowHandle(), button, {}, point);
        } else {
            QTest::mouseMove(target->windowHandle(), point);
        }
    });
}

void InputQueue::TurnWheel(QWidget& window, QPoint point, int notches)
{
    Add([=, this, target = QPointer(&window)] {
        if (target != &FrontWindow())
            return;
        QWheelEvent event(point, target->mapToGlobal(point), {}, {0, notches * QWheelEvent::DefaultDeltasPerStep}, {},
                          {}, Qt::NoScrollPhase, false);
        // Only a spontaneous event is passed on to the parents of the widget under the pointer.
        QSpontaneKeyEvent::setSpontaneous(&event);
        // Delivered before notify returns, as it must be for an event on the stack.
        qApp->notify(target->windowHandle(), &event);
    });
}

void InputQueue::Press(QKeyCombination keys, const QString& text)
{
    // Two separate inputs, so if the press opens a window, the release goes to that one.
    for (const bool goesDown : {true, false}) {
        Add([=, this] {
            QTest::simulateEvent(FrontWindow().windowHandle(), goesDown, keys.key(), keys.keyboardModifiers(), text,
                                 false);
        });
    }
}

void InputQueue::Type(const QString& text)
{
    // The key code comes from the capital and the text keeps the case: "a" is sent as Key_A with
    // the text "a".
    for (const QChar character : text)
        Press(static_cast<Qt::Key>(character.toUpper().unicode()), character);
}

void InputQueue::PlayNext()
{
    // Taken out of the queue before it runs, because it may open an event loop that calls PlayNext
    // again, which would otherwise play the same input twice. The queue must not be empty.
    const std::function<void()> input = std::move(Inputs.front());
    Inputs.pop_front();
    input();
}

QWidget& InputQueue::FrontWindow() const
{
    for (QWidget* window :
         {QApplication::activePopupWidget(), QApplication::activeModalWidget(), QApplication::activeWindow()}) {
        if (window && window->isVisible())
            return *window;
    }
    return Desk;
}

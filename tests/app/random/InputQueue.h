#pragma once

#include <QEvent>
#include <QPointer>
#include <QWidget>

#include <deque>
#include <functional>

// Gestures, taken apart into the single events that a window system would deliver. Any one of them may open a nested
// event loop, from which the rest must then be played. Points are in the coordinates of the window.
class InputQueue {
public:
    // `desk` gets what is meant for a window that has gone.
    explicit InputQueue(QWidget& desk);

    void Click(QWidget& window, QPoint point, Qt::MouseButton button = Qt::LeftButton);
    void DoubleClick(QWidget& window, QPoint point);
    void Drag(QWidget& window, const std::vector<QPoint>& path);
    void Hover(QWidget& window, QPoint point);
    void TurnWheel(QWidget& window, QPoint point, int notches);
    // Keys go to the window that is in front when their turn comes.
    void Press(QKeyCombination keys, const QString& text = {});
    void Type(const QString& text);
    void Add(std::function<void()> input) { Inputs.push_back(std::move(input)); }

    bool IsEmpty() const { return Inputs.empty(); }
    void PlayNext();

    // The open menu or drop-down, or else the modal window, or else the active one.
    QWidget& FrontWindow() const;

private:
    void AddMouseEvent(QEvent::Type type, QWidget& window, QPoint point, Qt::MouseButton button);

    QWidget& Desk;
    std::deque<std::function<void()>> Inputs;
};

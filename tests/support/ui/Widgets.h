#pragma once

#include <QWidget>

#include <gtest/gtest.h>

#include <functional>

// Working real widgets as a user does.

// Shows a window and waits until it has the keyboard.
void ShowAndActivate(QWidget& window);

// Runs `open`, which is to block in a modal window, and calls `work` with that window once it is up. The test fails if
// none comes, or if `work` leaves it open. Calls may nest.
void WithModal(const std::function<void()>& open, const std::function<void(QWidget& window)>& work);

// The widget of that object name. A wrong name ends the test program.
template<class Widget = QWidget>
Widget& Child(const QWidget& parent, const char* name)
{
    Widget* child = parent.findChild<Widget*>(name);
    if (!child)
        qFatal("No widget is named %s", name);
    return *child;
}

// Clicks the visible button, check box or radio button with this text, given without its "&".
void ClickButton(const QWidget& parent, const QString& text);

// Keys go to the widget that has the focus.
void Press(Qt::Key key, Qt::KeyboardModifiers modifiers = {});
void Type(const QString& text);

// Picks the item with this text, given without its "&", from the menu that is open.
void ChooseFromMenu(const QString& text);

inline void PrintTo(const QString& text, std::ostream* out)
{
    *out << '"' << text.toStdString() << '"';
}

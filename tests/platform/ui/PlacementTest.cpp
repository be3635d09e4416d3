#include "platform/ui/Placement.h"

#include <QApplication>
#include <QWidget>
#include <QWindow>

#include <gtest/gtest.h>

// A desktop can give a window less than its least size, as a Wayland desktop does while the user drags its border, and
// Qt then takes that size. The window takes its least size back, in each direction in which it was given too little.
TEST(LeastSizes, AWindowGivenLessThanItsLeastSizeTakesItBack)
{
    KeepWindowsWhole();
    struct Case {
        QSize Given;
        QSize Kept;
    };
    for (const Case& c : {Case{{120, 90}, {300, 200}}, Case{{500, 90}, {500, 200}}, Case{{120, 400}, {300, 400}},
                          Case{{640, 480}, {640, 480}}}) {
        QWidget window;
        window.setMinimumSize(300, 200);
        window.resize(400, 300);
        window.show();
        ASSERT_NE(window.windowHandle(), nullptr);
        // As the desktop does: to the platform's window, under the widget.
        window.windowHandle()->resize(c.Given);
        QApplication::processEvents();
        QApplication::processEvents();
        EXPECT_EQ(window.size(), c.Kept) << "Given " << c.Given.width() << " x " << c.Given.height();
    }
}

// A desktop that tiles its windows gives a window the size of its tile, and gives it again when the window asks for
// more. The window then keeps that size, and does not fight the desktop.
TEST(LeastSizes, AWindowKeepsASizeThatTheDesktopGivesAgainAtOnce)
{
    KeepWindowsWhole();
    QWidget window;
    window.setMinimumSize(300, 200);
    window.resize(400, 300);
    window.show();
    ASSERT_NE(window.windowHandle(), nullptr);
    int resizes = 0;
    for (int round = 0; round < 5; ++round) {
        window.windowHandle()->resize({120, 90});
        QApplication::processEvents();
        QApplication::processEvents();
        resizes += window.size() == QSize(300, 200);
    }
    EXPECT_EQ(window.size(), QSize(120, 90));
    EXPECT_EQ(resizes, 1);
}

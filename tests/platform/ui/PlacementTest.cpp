#include "platform/ui/Placement.h"

#include <QApplication>
#include <QWidget>
#include <QWindow>

#include <gtest/gtest.h>

// A desktop can give a window less than its least size, as a Wayland desktop does while the user drags its border, and
// Qt then takes that size. The window takes its least size back, in each direction in which it was given too little.
TEST(LeastSizes, AWindowGivenLessThanItsLeastSizeTakesItBack)
{
    HoldLeastSizes();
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

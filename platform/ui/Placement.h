#pragma once

#include <QRect>

class QWidget;

// Where windows go. Rectangles are in screen coordinates.

// The usable part of the screen that holds `point`, or of the main screen when none does.
QRect ScreenAreaAt(QPoint point);

// `window` moved just enough to lie on a screen, and made no larger than that screen.
QRect KeptOnScreen(QRect window);

// Returns once the desktop has placed a window that was just shown, so that its place is known, or after a moment when
// the desktop never shows it.
void AwaitPlacement(const QWidget& window);

void CenterOnScreen(QWidget& window);
// Falls back on the middle of the screen when there is no parent, or the window would leave the screen.
void CenterOverParent(QWidget& window);

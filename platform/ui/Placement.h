#pragma once

#include <QMargins>
#include <QRect>

class QWidget;

// Where windows go. Rectangles are in screen coordinates. A window's frame is the window with the desktop's title bar
// and borders around it; it is the frame that must lie on the screen.

enum class Placement {
    OverParent, // In the middle of the parent's window, or of the screen where it would not lie wholly on it there.
    OnScreen,   // In the middle of the screen.
};

// The usable part of the screen that holds `point`, or of the main screen when none does.
QRect ScreenAreaAt(QPoint point);

// The desktop's frame around `window`. It is known once the desktop has framed the window; until then the frame of the
// parent's window, which the same desktop draws, is the best guess.
QMargins FrameMargins(const QWidget& window);

// `frame` moved just enough to lie in `area`, where it fits; one that is wider or taller starts at its left or top.
QRect KeptInside(QRect frame, const QRect& area);

// Gives `window` this size inside a frame at this place, made no larger than the screen allows and moved so that the
// whole frame lies on the screen. A window that the desktop has not framed yet is fitted again once it has, for only
// then is its frame known.
void KeepOnScreen(QWidget& window, QPoint framePlace, QSize size);

// Keeps every window of the program whole. A window is held at least as large as its least size: a Wayland desktop can
// give it less while the user drags its border, and Qt then takes that size, which cuts its controls off. Where the
// desktop does not say where windows are, a pop-up such as a menu opens inside the part of its window that is surely on
// the screen, since not every such desktop moves it there. The call belongs at the start of the program, once its
// application object exists.
void KeepWindowsWhole();

// Puts a window that is being shown where `placement` says, on the size it shows and with its frame: the call belongs
// in its show event, once its layout has given it that size and before the desktop has seen it.
void PlaceAsShown(QWidget& window, Placement placement);

// Returns once the desktop has placed a window that was just shown, so that its place is known, or after a moment when
// the desktop never shows it.
void AwaitPlacement(const QWidget& window);

// Whether the desktop tells a program where its windows are. Wayland does not: there a window knows only its own size
// and where things lie inside it.
bool KnowsWindowPlaces();

// The part of the inside of `widget`'s window that lies on the screen wherever a desktop that does not say where
// windows are has put it: all of a window whose frame fits on the screen, where the desktop puts it whole, and of a
// larger one what fits from its top left corner, where the desktop puts its frame.
QRect SurelyShownPart(const QWidget& widget);

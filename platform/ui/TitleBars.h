#pragma once

// Where the program draws its windows' title bars itself, as on a Wayland desktop, a window draws its bar anew only
// with its next picture. A window whose inside stays as it is while it gains or loses the keyboard would go on showing
// the bar as it was: the main window once a pop-up over it has closed, or behind a dialog that has just opened. Such
// windows are drawn again as that happens. The call belongs at the start of the program, once its application object
// exists.
void RedrawTitleBarsWithTheKeyboard();

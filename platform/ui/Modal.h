#pragma once

class QDialog;

// Runs a box or a dialog modally, and then gives the keyboard back to the window and the control that had it before.
// The desktop would otherwise activate whichever window it likes, such as the main window behind a tool window.
int RunModal(QDialog& dialog);

#pragma once

#include "platform/ui/Placement.h"

class QDialog;

// Runs a box or a dialog modally where `placement` puts it, centred on the size that it shows and wholly on the screen.
// Then it gives the keyboard back to the window and the control that had it before: the desktop would otherwise
// activate whichever window it likes, such as the main window behind a tool window.
int RunModal(QDialog& dialog, Placement placement = Placement::OverParent);

// How many boxes and dialogs are running, one inside another.
int OpenModalCount();
// Rejects every box and dialog that runs, as Esc would. Each returns once what runs inside it has returned.
void RejectEveryModal();

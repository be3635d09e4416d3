#pragma once

#include "platform/ui/Placement.h"

class QDialog;

// Runs a box or a dialog modally where `placement` puts it, centred on the size that it shows and wholly on the screen.
// Then it gives the keyboard back to the window and the control that had it before: the desktop would otherwise
// activate whichever window it likes, such as the main window behind a tool window.
int RunModal(QDialog& dialog, Placement placement = Placement::OverParent);

// A dialog that holds what the user has entered but not yet stored, such as a record editor.
class HoldsEntries {
public:
    virtual ~HoldsEntries() = default;
    // Stores what was entered and differs from what is stored, asking the user first when `mayAsk`. Without a
    // question it stores what it can and asks nothing. False when the user chose to stay.
    [[nodiscard]] virtual bool KeepEntries(bool mayAsk) = 0;
};

// How many boxes and dialogs are running, one inside another.
int OpenModalCount();
// Has every running dialog that holds entries keep them, the innermost first. False as soon as the user chooses to
// stay, which can only be when `mayAsk`.
[[nodiscard]] bool KeepEveryModalsEntries(bool mayAsk);
// Rejects every box and dialog that runs, as Esc would. Each returns once what runs inside it has returned.
void RejectEveryModal();

#include "platform/ui/Modal.h"

#include <QApplication>
#include <QDialog>
#include <QPointer>

#include <vector>

namespace {

// A style may mark the control that has the keyboard only once a key has moved it there. A dialog is worked with the
// keys from its first frame, so it shows where they go at once. Showing a window clears the mark, so it is set then.
class FocusShownAtOnce : public QObject {
protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Show)
            static_cast<QWidget*>(watched)->setAttribute(Qt::WA_KeyboardFocusChange);
        return false;
    }
};

std::vector<QPointer<QDialog>>& Running()
{
    static std::vector<QPointer<QDialog>> dialogs;
    return dialogs;
}

} // namespace

int RunModal(QDialog& dialog)
{
    FocusShownAtOnce marker;
    dialog.installEventFilter(&marker);
    const QPointer<QWidget> window = QApplication::activeWindow();
    const QPointer<QWidget> control = QApplication::focusWidget();
    Running().emplace_back(&dialog);
    const int result = dialog.exec();
    Running().pop_back();
    if (!window || !window->isVisible())
        return result;
    window->activateWindow();
    // Without a control, the window gives the keyboard to its first one as it becomes active.
    if (control && control->window() == window && control->isVisible())
        control->setFocus(Qt::ActiveWindowFocusReason);
    return result;
}

int OpenModalCount()
{
    return static_cast<int>(Running().size());
}

void RejectEveryModal()
{
    for (const QPointer<QDialog>& dialog : Running()) {
        if (dialog)
            dialog->reject();
    }
}

#include "platform/ui/Modal.h"

#include <QApplication>
#include <QDialog>
#include <QPointer>

#include <vector>

namespace {

std::vector<QPointer<QDialog>>& Running()
{
    static std::vector<QPointer<QDialog>> dialogs;
    return dialogs;
}

} // namespace

int RunModal(QDialog& dialog)
{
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

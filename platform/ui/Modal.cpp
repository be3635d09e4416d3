#include "platform/ui/Modal.h"

#include <QApplication>
#include <QDialog>
#include <QPointer>

int RunModal(QDialog& dialog)
{
    const QPointer<QWidget> window = QApplication::activeWindow();
    const QPointer<QWidget> control = QApplication::focusWidget();
    const int result = dialog.exec();
    if (!window || !window->isVisible())
        return result;
    window->activateWindow();
    // Without a control, the window gives the keyboard to its first one as it becomes active.
    if (control && control->window() == window && control->isVisible())
        control->setFocus(Qt::ActiveWindowFocusReason);
    return result;
}

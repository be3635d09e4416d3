#include "platform/ui/Modal.h"

#include <QApplication>
#include <QDialog>
#include <QPointer>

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

} // namespace

int RunModal(QDialog& dialog)
{
    FocusShownAtOnce marker;
    dialog.installEventFilter(&marker);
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

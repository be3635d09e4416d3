#include "platform/ui/Modal.h"

#include <QApplication>
#include <QDialog>
#include <QPointer>
#include <QWindow>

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

// A dialog has its size only once its layout has run, which is when it is shown. Placed any earlier, it would be
// centred on a size that it no longer has.
class PlaceOnShow : public QObject {
public:
    PlaceOnShow(QDialog& dialog, Placement placement)
        : Dialog(&dialog)
        , Where(placement)
    {
        dialog.installEventFilter(this);
    }

    ~PlaceOnShow() override
    {
        if (Dialog)
            Dialog->removeEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched != Dialog)
            return false;
        if (event->type() == QEvent::Show) {
            Settle();
            PlaceAsShown(*Dialog, Where);
            // The controls are shown after the dialog, and may yet make it larger. They ask for that in a posted event.
            QMetaObject::invokeMethod(this, &PlaceOnShow::PlaceAtItsSize, Qt::QueuedConnection);
        } else if (event->type() == QEvent::Resize && Dialog->isVisible() && !IsOnScreen()) {
            PlaceAsShown(*Dialog, Where);
        }
        return false;
    }

private:
    bool IsOnScreen() const { return Dialog->windowHandle() && Dialog->windowHandle()->isExposed(); }

    // Controls take their fonts as they are polished, and the layout then gives the dialog its size. Both wait in
    // posted events.
    static void Settle()
    {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::PolishRequest);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    }

    void PlaceAtItsSize()
    {
        Settle();
        if (Dialog && Dialog->isVisible())
            PlaceAsShown(*Dialog, Where);
    }

    const QPointer<QDialog> Dialog;
    const Placement Where;
};

} // namespace

int RunModal(QDialog& dialog, Placement placement)
{
    FocusShownAtOnce marker;
    dialog.installEventFilter(&marker);
    const QPointer<QWidget> window = QApplication::activeWindow();
    const QPointer<QWidget> control = QApplication::focusWidget();
    Running().emplace_back(&dialog);
    int result = 0;
    {
        const PlaceOnShow place(dialog, placement);
        result = dialog.exec();
    }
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

bool KeepEveryModalsEntries(bool mayAsk)
{
    // Asking may run another box, which adds itself to the list.
    const std::vector<QPointer<QDialog>> dialogs = Running();
    for (auto dialog = dialogs.rbegin(); dialog != dialogs.rend(); ++dialog) {
        if (auto* holder = dynamic_cast<HoldsEntries*>(dialog->data()); holder && !holder->KeepEntries(mayAsk))
            return false;
    }
    return true;
}

void RejectEveryModal()
{
    for (const QPointer<QDialog>& dialog : Running()) {
        if (dialog)
            dialog->reject();
    }
}

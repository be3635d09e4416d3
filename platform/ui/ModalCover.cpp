/*
 * Lets a part of a window run modally in a nested event loop. Exec disables the cover's siblings,
 * watches the window for its closing and blocks until done ends the loop with a result. Covers can
 * nest: each remembers in Outer the one it interrupted.
 */
#include "platform/ui/ModalCover.h"

#include <QCloseEvent>
#include <QEventLoop>
#include <QKeyEvent>

namespace {

QPointer<ModalCover> Innermost;

} // namespace

ModalCover::ModalCover(QWidget& window)
    : QWidget(&window)
{
    setAutoFillBackground(true);
    setFocusPolicy(Qt::StrongFocus);
    hide();
}

ModalCover::~ModalCover()
{
    if (Innermost == this)
        Innermost = Outer;
    if (Loop)
        Loop->exit(Result);
    EnableTheRest();
}

int ModalCover::Exec()
{
    QWidget& window = *parentWidget();
    // Noted first, because a control loses the keyboard when it is disabled.
    const QPointer<QWidget> control = window.focusWidget();
    DisableTheRest();
    window.installEventFilter(this);
    Outer = std::exchange(Innermost, this);
    show();
    raise();
    setFocus(Qt::OtherFocusReason);

    QEventLoop loop;
    Loop = &loop;
    const int result = loop.exec();
    Loop = nullptr;

    // The loop can also end without done, as when the application quits.
    if (Innermost == this)
        Innermost = Outer;
    window.removeEventFilter(this);
    hide();
    // Comes before the focus is given back, which a disabled control cannot take.
    EnableTheRest();
    if (control && control->isVisible())
        control->setFocus(Qt::OtherFocusReason);
    return result;
}

void ModalCover::done(int result)
{
    Result = result;
    if (Innermost == this)
        Innermost = Outer;
    if (Loop)
        Loop->exit(result);
}

ModalCover* ModalCover::Running()
{
    return Innermost;
}

bool ModalCover::eventFilter(QObject* watched, QEvent* event)
{
    // Without a running loop the window closes as usual.
    if (watched == parentWidget() && event->type() == QEvent::Close && Loop) {
        event->ignore();
        done(WindowClosed);
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

void ModalCover::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier)
        done(0);
    event->accept();
}

void ModalCover::DisableTheRest()
{
    for (QWidget* part : parentWidget()->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly)) {
        // Parts that were disabled already are not listed, so they stay disabled afterwards.
        if (part != this && part->isEnabled()) {
            part->setEnabled(false);
            Disabled.emplace_back(part);
        }
    }
}

void ModalCover::EnableTheRest()
{
    for (const QPointer<QWidget>& part : Disabled) {
        if (part)
            part->setEnabled(true);
    }
    Disabled.clear();
}

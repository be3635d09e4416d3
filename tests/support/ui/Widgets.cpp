/*
 * Drives real widgets through Qt's own event handling. Keys go to whatever holds the keyboard at
 * that moment, with an open popup ahead of the focus widget, and buttons and menu items are found
 * by the text they show. WithModal works a window that blocks its caller, by way of a timer that
 * fires in the event loop of that window. Failures are reported to the running test, not returned.
 */
#include "tests/support/ui/Widgets.h"

#include "platform/ui/ModalCover.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QMenu>
#include <QPointer>
#include <QTest>
#include <QTimer>

namespace {

QString WithoutMnemonic(QString text)
{
    return text.remove('&');
}

QWidget* KeyboardTarget()
{
    if (QWidget* popup = QApplication::activePopupWidget())
        return popup->focusWidget() ? popup->focusWidget() : popup;
    return QApplication::focusWidget() ? QApplication::focusWidget() : QApplication::activeWindow();
}

} // namespace

void ShowAndActivate(QWidget& window)
{
    window.show();
    window.activateWindow();
    // Not qWaitForWindowActive, for which a dialog counts as active while its parent is.
    EXPECT_TRUE(QTest::qWaitFor([&] { return QApplication::activeWindow() == &window; }));
}

namespace {

// A cover is modal inside its window, which is what a test must activate.
QWidget* ActiveModal()
{
    if (QWidget* cover = ModalCover::Running())
        return cover;
    return QApplication::activeModalWidget();
}

} // namespace

void WithModal(const std::function<void()>& open, const std::function<void(QWidget& window)>& work)
{
    // In a nested call, what is modal already must not be taken for the window that `open` brings
    // up.
    const QPointer<QWidget> outer = ActiveModal();
    bool came = false;
    QTimer watch;
    QObject::connect(&watch, &QTimer::timeout, [&] {
        const QPointer<QWidget> window = ActiveModal();
        if (!window || window == outer)
            return;
        // Stopped before the work, whose own event loops would otherwise fire the timer again
        // while it runs.
        watch.stop();
        came = true;
        ShowAndActivate(*window->window());
        work(*window);
        // The work may have destroyed the window. The QPointer is then null, and both branches are
        // passed over.
        if (auto* cover = dynamic_cast<ModalCover*>(window.data())) {
            if (cover == ModalCover::Running()) {
                ADD_FAILURE() << "Left open: " << cover->objectName().toStdString();
                cover->done(0);
            }
        } else if (window && window->isVisible()) {
            ADD_FAILURE() << "Left open: " << window->windowTitle().toStdString();
            window->close();
        }
    });
    // Started before `open`, which blocks. An interval of 0 fires as soon as an event loop has
    // handled what is waiting.
    watch.start(0);
    open();
    EXPECT_TRUE(came) << "No modal window opened";
}

void ClickButton(const QWidget& parent, const QString& text)
{
    for (QAbstractButton* button : parent.findChildren<QAbstractButton*>()) {
        if (button->isVisible() && WithoutMnemonic(button->text()) == text) {
            // Near the left edge, since a stretched check box takes no click in its middle.
            QTest::mouseClick(button, Qt::LeftButton, {}, QPoint(6, button->height() / 2));
            return;
        }
    }
    ADD_FAILURE() << "No button reads " << text.toStdString();
}

void Press(Qt::Key key, Qt::KeyboardModifiers modifiers)
{
    ASSERT_TRUE(KeyboardTarget());
    QTest::keyClick(KeyboardTarget(), key, modifiers);
}

void Type(const QString& text)
{
    for (const QChar character : text) {
        // Looked up afresh for each character, since a key can move the focus.
        ASSERT_TRUE(KeyboardTarget());
        // Qt's letter keys have the codes of the capitals: "a" goes out as Qt::Key_A, with the
        // text "a" beside it.
        const auto key = static_cast<Qt::Key>(character.toUpper().unicode());
        QTest::sendKeyEvent(QTest::Click, KeyboardTarget(), key, QString(character), {});
    }
}

void ChooseFromMenu(const QString& text)
{
    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    ASSERT_TRUE(menu) << "No menu is open";
    for (QAction* action : menu->actions()) {
        if (WithoutMnemonic(action->text()) == text && action->isEnabled()) {
            menu->setActiveAction(action);
            QTest::keyClick(menu, Qt::Key_Return);
            return;
        }
    }
    ADD_FAILURE() << "The menu does not offer " << text.toStdString();
    menu->close();
}

#include "tests/support/ui/Widgets.h"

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

void WithModal(const std::function<void()>& open, const std::function<void(QWidget& window)>& work)
{
    const QPointer<QWidget> outer = QApplication::activeModalWidget();
    bool came = false;
    QTimer watch;
    QObject::connect(&watch, &QTimer::timeout, [&] {
        const QPointer<QWidget> window = QApplication::activeModalWidget();
        if (!window || window == outer)
            return;
        watch.stop();
        came = true;
        ShowAndActivate(*window);
        work(*window);
        if (window && window->isVisible()) {
            ADD_FAILURE() << "Left open: " << window->windowTitle().toStdString();
            window->close();
        }
    });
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
        ASSERT_TRUE(KeyboardTarget());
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

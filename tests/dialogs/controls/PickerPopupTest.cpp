#include "dialogs/controls/PickerPopup.h"

#include "dialogs/controls/ColorControl.h"
#include "dialogs/controls/DateControl.h"
#include "tests/dialogs/controls/FieldDialog.h"

namespace {

// A click beside the open picker, which has the mouse to itself, at `onTarget` in `target`.
template<class Control>
void ClickBesideThePicker(FieldDialog<Control>& dialog, QWidget& target, QPoint onTarget)
{
    dialog.ClickDropButton();
    ASSERT_TRUE(OpenPopup());
    QWidget& picker = *OpenPopup();
    const QPoint place = picker.mapFromGlobal(target.mapToGlobal(onTarget));
    ASSERT_FALSE(picker.rect().contains(place));
    QTest::mousePress(&picker, Qt::LeftButton, {}, place);
    EXPECT_FALSE(OpenPopup());
    // A hand is slower than the program. Once the pop-up has let the mouse go, the release goes to the window under the
    // pointer.
    QCoreApplication::processEvents();
    QTest::mouseRelease(dialog.windowHandle(), Qt::LeftButton, {}, target.mapTo(&dialog, onTarget));
}

// Near the right end of `target`, clear of the picker.
template<class Control>
void ClickBesideThePicker(FieldDialog<Control>& dialog, QWidget& target)
{
    ClickBesideThePicker(dialog, target, {target.width() - 5, target.height() / 2});
}

template<class Control>
void ExpectTheClickToReachItsTarget()
{
    FieldDialog<Control> dialog;
    dialog.resize(3 * PickerPopup::Width, dialog.height());
    ClickBesideThePicker(dialog, dialog.Before);
    EXPECT_TRUE(QTest::qWaitFor([&] { return dialog.Before.hasFocus(); }));
    Type("x");
    EXPECT_EQ(dialog.Before.text(), "x");

    // The drop button only closes what it has opened.
    ClickBesideThePicker(dialog, dialog.Field, {dialog.Field.width() - 9, dialog.Field.height() / 2});
    QCoreApplication::processEvents();
    EXPECT_FALSE(OpenPopup());

    ClickBesideThePicker(dialog, dialog.Ok);
    EXPECT_TRUE(QTest::qWaitFor([&] { return !dialog.isVisible(); }));
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
}

TEST(PickerPopup, AClickBesideItClosesItAndReachesTheControlUnderIt)
{
    ExpectTheClickToReachItsTarget<TDateControl>();
    ExpectTheClickToReachItsTarget<TColorControl>();
}

} // namespace

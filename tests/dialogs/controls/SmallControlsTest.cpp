/*
 * Checks the small dialog controls through calls, key presses and clicks. The typed tests put one
 * control type after another into the same dialog, to prove what they share: a closed field lets
 * Enter and Esc through and is as high as a text field. The other tests take one control each.
 */
#include "dialogs/controls/AmPmBox.h"
#include "dialogs/controls/AnnivTypeCombo.h"
#include "dialogs/controls/BitmapControl.h"
#include "dialogs/controls/CalendarLineEdit.h"
#include "dialogs/controls/ColorControl.h"
#include "dialogs/controls/DateControl.h"
#include "dialogs/controls/ResCombo.h"
#include "dialogs/controls/StatusCombo.h"
#include "tests/dialogs/controls/FieldDialog.h"

#include <QSignalSpy>

namespace {

template<class Control>
class ClosedField : public testing::Test {};

using Fields = testing::Types<TDateControl, TColorControl, TResCombo, TStatusCombo, TAmPmBox, CalendarLineEdit>;
TYPED_TEST_SUITE(ClosedField, Fields, );

TYPED_TEST(ClosedField, LeavesEnterAndEscToTheDialog)
{
    for (const Qt::Key key : {Qt::Key_Return, Qt::Key_Escape}) {
        // Each key closes the dialog, so each needs a new one. Return ends in `accepted` because
        // the dialog's default button is connected to `accept`.
        FieldDialog<TypeParam> dialog;
        const QSignalSpy closings(&dialog, key == Qt::Key_Return ? &QDialog::accepted : &QDialog::rejected);
        Press(key);
        EXPECT_EQ(closings.size(), 1);
    }
}

TYPED_TEST(ClosedField, IsAsHighAsATextField)
{
    const FieldDialog<TypeParam> dialog;
    EXPECT_EQ(dialog.Field.height(), dialog.Before.height());
}

TEST(ResCombo, OffersTheAssigneesInTheirOrderAndKeepsANewNameAsTyped)
{
    FieldDialog<TResCombo> dialog;
    const std::vector<AssigneeRecord> assignees = {{1, "Zo\xEB"}, {2, "Alice"}};
    dialog.Field.Fill(assignees);
    EXPECT_EQ(dialog.Field.GetText(), "");
    Press(Qt::Key_Down);
    EXPECT_EQ(dialog.Field.GetText(), "Zo\xEB");

    // Both names come close to "Alice": one is its beginning, the other differs in case. Neither
    // leaving the field nor filling the list again may turn them into the listed name.
    for (const char* name : {"Al", "alice"}) {
        dialog.Field.setFocus();
        dialog.Field.SetText("");
        Type(name);
        Press(Qt::Key_Tab);
        dialog.Field.Fill(assignees);
        EXPECT_EQ(dialog.Field.GetText(), name);
    }
}

TEST(StatusCombo, TheLastFlagWinsAndExactlyOneComesBack)
{
    TStatusCombo combo;
    // Flags 1 and 3 are set; the later one wins, and reading back gives flag 3 alone. With no flag
    // set the combo still shows a status.
    combo.SetFlags({false, true, false, true});
    EXPECT_EQ(combo.currentText(), "Completed");
    EXPECT_EQ(combo.GetFlags(), (TStatusCombo::Flags{false, false, false, true}));
    combo.SetFlags({});
    EXPECT_EQ(combo.currentText(), "Ahead of schedule");
}

TEST(AnnivTypeCombo, AnUnknownTypeReadsAsABirthday)
{
    TAnnivTypeCombo combo;
    combo.SetType(5);
    EXPECT_EQ(combo.currentText(), "Annual Personal");
    combo.SetType(77);
    EXPECT_EQ(combo.GetType(), 0);
}

TEST(AmPmBox, FlipsOnceForEachPress)
{
    FieldDialog<TAmPmBox> dialog;
    ClickButton(dialog, "a");
    EXPECT_TRUE(dialog.Field.IsPm());
    EXPECT_EQ(dialog.Field.text(), "p");
    Press(Qt::Key_Space);
    EXPECT_FALSE(dialog.Field.IsPm());
}

TEST(BitmapControl, DrawsThePictureUnscaledInsideItsBorder)
{
    using Border = TBitmapControl::Border;
    QPixmap picture(32, 20);
    picture.fill(Qt::red);
    for (const auto& [border, width] : {std::pair(Border::None, 0), {Border::Frame, 1}, {Border::Sunken, 2}}) {
        TBitmapControl control;
        control.SetPixmap(picture);
        control.SetBorder(border);
        const QImage shown = control.grab().toImage();
        EXPECT_EQ(shown.size(), QSize(32 + 2 * width, 20 + 2 * width));
        // With a sunken border of 2 the control is 36 by 24 and the picture starts at (2, 2).
        // Images of different formats do not compare equal, hence the conversion.
        EXPECT_EQ(shown.copy(width, width, 32, 20), picture.toImage().convertToFormat(shown.format()));
    }
}

} // namespace

#include "dialogs/controls/CalendarLineEdit.h"
#include "dialogs/controls/CalendarTextEdit.h"
#include "dialogs/controls/ResCombo.h"
#include "tests/dialogs/controls/FieldDialog.h"
#include "tests/support/ui/ScriptedDesktop.h"

#include <QClipboard>

namespace {

void Paste(const QString& text)
{
    QApplication::clipboard()->setText(text);
    Press(Qt::Key_V, Qt::ControlModifier);
}

void Compose(const QString& text)
{
    QInputMethodEvent event;
    event.setCommitString(text);
    QApplication::sendEvent(QApplication::focusWidget(), &event);
}

template<class Control>
class CalendarText : public testing::Test {
protected:
    CalendarText()
    {
        if constexpr (std::is_same_v<Control, CalendarTextEdit>)
            Field.SetLimit(MaxNameLength);
    }

    ScriptedDesktop User;
    FieldDialog<Control> Dialog;
    Control& Field = Dialog.Field;
};

using TextFields = testing::Types<CalendarLineEdit, CalendarTextEdit, TResCombo>;
TYPED_TEST_SUITE(CalendarText, TextFields, );

TYPED_TEST(CalendarText, RefusesWhatACalendarCannotSpell)
{
    Type("é€Ж");
    Paste("a→b");
    Compose("ő");
    Paste("ü");
    Compose("ê");
    EXPECT_EQ(this->Field.GetText(), "\xE9\x80\xFC\xEA");
    EXPECT_EQ(this->User.Beeps, 3);
}

TYPED_TEST(CalendarText, RefusesWhatDoesNotFitInsteadOfCuttingIt)
{
    const std::string nearlyFull(MaxNameLength - 2, 'x');
    Type(QString::fromStdString(nearlyFull));
    Paste("abc");
    Type("123");
    EXPECT_EQ(this->Field.GetText(), nearlyFull + "12");

    Press(Qt::Key_Left, Qt::ShiftModifier);
    Paste("ab");
    Type("9");
    EXPECT_EQ(this->Field.GetText(), nearlyFull + "19");
}

TYPED_TEST(CalendarText, GivesBackAnUnchangedTextByteForByte)
{
    const std::string stored = "a\nb\rc\r\n\t\xA0\x81\x01 ";
    this->Field.SetText(stored);
    Type("x");
    PressAll({Qt::Key_Backspace, Qt::Key_Tab});
    EXPECT_EQ(this->Field.GetText(), stored);
    EXPECT_TRUE(this->Dialog.After.hasFocus());
    EXPECT_EQ(this->User.Beeps, 0);
}

TEST(CalendarTextEdit, ALineBreakTakesTwoBytes)
{
    const ScriptedDesktop user;
    FieldDialog<CalendarTextEdit> dialog;
    dialog.Field.SetLimit(10);
    Paste("a\nb\u00A0");
    Press(Qt::Key_Return);
    Type("cd");
    Press(Qt::Key_Return);
    EXPECT_EQ(dialog.Field.GetText(), "a\r\nb\xA0\r\ncd");
    EXPECT_EQ(user.Beeps, 1);
}

TEST(CalendarTextEdit, AFullTextWithShortLineBreaksStillFitsAfterAnEdit)
{
    FieldDialog<CalendarTextEdit> dialog;
    dialog.Field.SetLimit(6);
    dialog.Field.SetText("ab\nc\nd");
    Press(Qt::Key_Delete);
    EXPECT_EQ(dialog.Field.GetText(), "b\nc\nd");
}

TEST(CalendarLineEdit, APastedLineBreakBecomesABlank)
{
    FieldDialog<CalendarLineEdit> dialog;
    Paste("a\nb");
    EXPECT_EQ(dialog.Field.GetText(), "a b");
}

} // namespace

/*
 * Sends the same input to three text controls and compares the bytes they give back, with the
 * desktop's count of beeps as the sign of refused input. Text arrives as keys, as a paste or as an
 * input method's commit, and the last goes to whichever widget has the focus. The typed fixture
 * holds the rules that the controls share; the plain tests after it cover line breaks and the
 * drawn frame of single controls.
 */
#include "dialogs/controls/CalendarLineEdit.h"
#include "dialogs/controls/CalendarTextEdit.h"
#include "dialogs/controls/ResCombo.h"
#include "tests/dialogs/controls/FieldDialog.h"
#include "tests/support/ui/ScriptedDesktop.h"

#include <QClipboard>
#include <QScreen>
#include <QTest>

namespace {

void Paste(const QString& text)
{
    QApplication::clipboard()->setText(text);
    Press(Qt::Key_V, Qt::ControlModifier);
}

// Commits text as an input method does, with no key event, so that a check made only on keys would
// miss it.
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
        // The length tests expect MaxNameLength of all three controls, but only this one is given
        // it here.
        if constexpr (std::is_same_v<Control, CalendarTextEdit>)
            Field.SetLimit(MaxNameLength);
    }

    ScriptedDesktop User;
    FieldDialog<Control> Dialog;
    // Bound to a part of Dialog, so it has to be declared after it.
    Control& Field = Dialog.Field;
};

using TextFields = testing::Types<CalendarLineEdit, CalendarTextEdit, TResCombo>;
TYPED_TEST_SUITE(CalendarText, TextFields, );

// Five beeps: one for each of the three typed characters that are refused, one for the paste and
// one for the first commit. A paste with one bad character is refused whole, so neither its a nor
// its b arrives.
TYPED_TEST(CalendarText, RefusesWhatACalendarCannotSpell)
{
    // The first key of all, into a field that was never changed, is weighed as any other.
    Type("\u0141é€\u2713Ж");
    Paste("a→b");
    Compose("ő");
    Paste("ü");
    Compose("ê");
    EXPECT_EQ(this->Field.GetText(), "\xE9\x80\xFC\xEA");
    EXPECT_EQ(this->User.Beeps, 5);
}

TYPED_TEST(CalendarText, APasteKeepsWhatFitsAndAKeyThatDoesNotFitIsRefused)
{
    const std::string nearlyFull(MaxNameLength - 2, 'x');
    Type(QString::fromStdString(nearlyFull));
    // Two places are left: "ab" goes in, and the lost c costs one beep. Each of the three keys
    // after it then beeps too, which makes four.
    Paste("abc");
    EXPECT_EQ(this->User.Beeps, 1);
    Type("123");
    EXPECT_EQ(this->Field.GetText(), nearlyFull + "ab");
    EXPECT_EQ(this->User.Beeps, 4);

    // Selects the b. The refused paste must leave it selected, so that the next one puts 7 in its
    // place and drops the 8.
    Press(Qt::Key_Left, Qt::ShiftModifier);
    Paste("9\u2713");
    Paste("78");
    EXPECT_EQ(this->Field.GetText(), nearlyFull + "a7");
    EXPECT_EQ(this->User.Beeps, 6);
}

// An Alt+letter that names no control, and any other chord, leave the text and its selection as they were.
TYPED_TEST(CalendarText, NoChordTypesItsCharacter)
{
    this->Field.SetText("0.5");
    // With everything selected, a chord that typed its character would replace the whole text.
    Press(Qt::Key_A, Qt::ControlModifier);
    const struct {
        Qt::Key Key;
        Qt::KeyboardModifiers Modifiers;
        QString Text;
    } chords[] = {
        {Qt::Key_C, Qt::AltModifier, "c"},
        {Qt::Key_X, Qt::AltModifier | Qt::ShiftModifier, "X"},
        {Qt::Key_E, Qt::ControlModifier | Qt::AltModifier, "e"},
        {Qt::Key_Q, Qt::ControlModifier, "q"},
        {Qt::Key_K, Qt::MetaModifier, "k"},
        {Qt::Key_5, Qt::AltModifier, "5"},
    };
    for (const auto& [key, modifiers, text] : chords) {
        QTest::sendKeyEvent(QTest::Click, QApplication::focusWidget(), key, text, modifiers);
        EXPECT_EQ(this->Field.GetText(), "0.5") << text.toStdString();
    }
    // Replaces the text only if the selection has outlived all the chords.
    Type("7");
    EXPECT_EQ(this->Field.GetText(), "7");
    EXPECT_EQ(this->User.Beeps, 0);
}

TYPED_TEST(CalendarText, GivesBackAnUnchangedTextByteForByte)
{
    const std::string stored = "a\nb\rc\r\n\t\xA0\x81\x01 ";
    this->Field.SetText(stored);
    // The x and its Backspace make the control edit the text, and still the mixed line breaks, the
    // control bytes and the blank at the end must come back as stored.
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
    // Five bytes of the ten, as the line break counts for two. Return makes seven and "cd" nine,
    // so the last Return would need an eleventh byte and is refused.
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
    // Exactly six bytes with its one-byte breaks. After the Delete it has five, but would have
    // seven, over the limit, if the breaks were counted or rewritten as two bytes each.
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

namespace {

// The right and bottom lines of the frame of a field of several lines, as the screen shows it. The runs that set
// QT_SCALE_FACTOR to 1.25 and 1.5 put the field's edges between two pixels, where its inside once covered them.
TEST(CalendarTextEdit, ItsFrameIsWholeAtEveryScale)
{
    FieldDialog<CalendarTextEdit> dialog;
    const QColor fieldGround = dialog.Field.palette().color(QPalette::Base);
    const QColor windowGround = dialog.palette().color(QPalette::Window);
    // Successive widths put the right edge at different fractions of a pixel: at 1.25 they come to
    // 201.25, 202.5, 203.75 and 205.
    for (const int width : {161, 162, 163, 164}) {
        dialog.Field.setFixedSize(width, 81);
        // Lets the new size be painted before the screen is grabbed.
        QApplication::processEvents();
        const QImage shot = dialog.screen()->grabWindow(dialog.winId()).toImage();
        const qreal scale = dialog.devicePixelRatio();
        const QRect field(QPointF(QPointF(dialog.Field.mapTo(&dialog, QPoint())) * scale).toPoint(),
                          QSizeF(QSizeF(dialog.Field.size()) * scale).toSize());
        // From just outside the field inwards, a line stands between the dialog's ground and the field's.
        const auto lineCrosses = [&](QPoint from, QPoint step) {
            constexpr int Reach = 8;
            for (QPoint at = from; at != from + step * Reach && shot.rect().contains(at); at += step) {
                const QColor pixel = shot.pixelColor(at);
                // Reaching the field's ground straight from the dialog's means that no line lies
                // between them.
                if (pixel == fieldGround)
                    return false;
                // Any third colour counts as the line, even one blended at a fractional scale.
                if (pixel != windowGround)
                    return true;
            }
            return false;
        };
        const QPoint middle = field.center();
        EXPECT_TRUE(lineCrosses({field.right() + 3, middle.y()}, {-1, 0})) << scale << " " << width;
        EXPECT_TRUE(lineCrosses({middle.x(), field.bottom() + 3}, {0, -1})) << scale << " " << width;
    }
}

} // namespace

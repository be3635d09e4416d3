/*
 * Edits a date as six digits in three pairs, with the day in the middle. Text holds what is shown,
 * which may be incomplete, and Given the day that came with it, since two digits cannot tell the
 * century. Typing, stepping and the calendar all end in SetText, which repaints and emits Changed,
 * and ShownDay turns the digits back into a day when one is needed. A timer blinks the caret while
 * the field has the focus.
 */
#include "dialogs/controls/DateControl.h"

#include "dialogs/controls/MonthFace.h"
#include "platform/os/Strings.h"
#include "platform/ui/TextConversion.h"

#include <QApplication>
#include <QKeyEvent>
#include <QPainter>

namespace {

constexpr int DigitCount = 6;
constexpr int DigitsPerPart = 2;
constexpr int DayPosition = 2;
constexpr int LongestMonth = 31;
constexpr char Blank = ' ';
constexpr QChar Separator = u'/';
constexpr int SeparatorPadding = 2;
constexpr int TextMargin = 3;

// The days that a two-digit year can name.
DayNumber FirstTypableDay()
{
    return TJulianDate(January, 1, 1951).Julian();
}

DayNumber LastTypableDay()
{
    return TJulianDate(December, 31, 2050).Julian();
}

// Where the calendar and the steps may go from `day`: a day of another century was given, so it may be kept.
std::pair<DayNumber, DayNumber> ReachFrom(DayNumber day)
{
    // A day in 1900 opens the whole range of TJulianDate, a day in 2020 only 1951 to 2050.
    if (day < FirstTypableDay() || day > LastTypableDay())
        return {TJulianDate::FirstDay, TJulianDate::LastDay};
    return {FirstTypableDay(), LastTypableDay()};
}

std::optional<TJulianDate> ParseDateText(std::string_view digits)
{
    TJulianDate date;
    // Parse answers with a TextId, and None means that the digits were read.
    if (date.Parse(digits) != TextId::None)
        return std::nullopt;
    return date;
}

// A day that its month lacks, such as 30 February, still tells which month is meant.
DayNumber DayToOpenOn(std::string digits)
{
    if (const std::optional<TJulianDate> date = ParseDateText(digits))
        return date->Julian();
    // Has to be read before the next line overwrites the day in the same string.
    const int64_t day = LeadingNumber(digits.substr(DayPosition, DigitsPerPart));
    const std::optional<TJulianDate> month = ParseDateText(digits.replace(DayPosition, DigitsPerPart, "01"));
    // For 30 February the day part "30" becomes "01", the month then parses, and 30 exceeds its
    // length, so its last day is returned. A day part of 45 lies beyond any month and leads to
    // today, as does a month that cannot be read.
    return month && day > month->MonthLength() && day <= LongestMonth ? month->LastOfMonth() : Today();
}

int DigitWidth(const QFontMetrics& metrics)
{
    return metrics.horizontalAdvance(u'0');
}

int SeparatorWidth(const QFontMetrics& metrics)
{
    return metrics.horizontalAdvance(Separator) + SeparatorPadding;
}

} // namespace

TDateControl::TDateControl(QWidget* parent)
    : DropField(parent)
    , Text(DigitCount, Blank)
{
    connect(&Blink, &QTimer::timeout, this, [this] {
        IsCaretLit = !IsCaretLit;
        update();
    });
}

void TDateControl::SetText(std::string_view text, DayNumber day)
{
    Text = text;
    Given = day;
    setAccessibleDescription(FromCalendarText(Text));
    update();
    Q_EMIT Changed();
}

int TDateControl::ValueWidth() const
{
    return DigitOffset(DigitCount) + 2 * TextMargin;
}

void TDateControl::PaintValue(QPainter& painter, const QRect& area)
{
    const QFontMetrics metrics = fontMetrics();
    // Only the left edge, the top and the height are used, so the width can be zero.
    const QRect line(area.x() + TextMargin, area.y() + (area.height() - metrics.height() + 1) / 2, 0, metrics.height());
    const auto cell = [&](int offset, int width) { return QRect(line.x() + offset, line.y(), width, line.height()); };
    const QString digits = FromCalendarText(Digits());

    painter.setPen(palette().color(QPalette::Text));
    for (int position = 0; position < DigitCount; ++position) {
        const int offset = DigitOffset(position);
        painter.drawText(cell(offset, DigitWidth(metrics)), Qt::AlignCenter, digits[position]);
        // Positions 2 and 4 start a new pair. DigitOffset has left a gap before them, and the
        // separator goes there.
        if (position > 0 && position % DigitsPerPart == 0)
            painter.drawText(cell(offset - SeparatorWidth(metrics), SeparatorWidth(metrics)), Qt::AlignCenter,
                             Separator);
    }
    if (IsCaretLit)
        painter.fillRect(cell(DigitOffset(Caret), 1), palette().text());
}

PickerPopup* TDateControl::CreatePicker()
{
    const DayNumber day = ShownDay() != NoDate ? ShownDay() : DayToOpenOn(Digits());
    const auto [first, last] = ReachFrom(day);
    auto* calendar = new MonthFace(this, day, first, last);
    connect(calendar, &MonthFace::DayHighlighted, this, &TDateControl::SetDay);
    // Opening the calendar already sets the field to the highlighted day, so incomplete digits
    // give way to a real date without a further key or click.
    SetDay(calendar->HighlightedDay());
    return calendar;
}

void TDateControl::keyPressEvent(QKeyEvent* event)
{
    const bool isPlain = !(event->modifiers() & (Qt::ControlModifier | Qt::AltModifier));
    // An event without text is padded to a blank, so that [0] exists. EditByCharacter does not
    // take a blank, and the key goes on to the base class.
    const bool isHandled = isPlain && (EditByKey(event->key()) || EditByCharacter(event->text().leftJustified(1)[0]));
    if (!isHandled)
        DropField::keyPressEvent(event);
}

void TDateControl::focusInEvent(QFocusEvent* event)
{
    DropField::focusInEvent(event);
    PlaceDateCaret(0);
}

void TDateControl::focusOutEvent(QFocusEvent* event)
{
    // Otherwise the timer would light the caret again in a field without the focus.
    Blink.stop();
    IsCaretLit = false;
    DropField::focusOutEvent(event);
}

std::string TDateControl::Digits() const
{
    std::string digits = Text;
    // Pads a short or empty text with blanks and cuts a long one, so the callers can rely on six
    // characters.
    digits.resize(DigitCount, Blank);
    return digits;
}

DayNumber TDateControl::ShownDay() const
{
    // While the digits still match the given day, its century counts. A day in 1900 survives this
    // way, even when a digit is changed and then typed back, because the edits pass Given along.
    if (Given != NoDate && Digits() == TJulianDate(Given).FormatDigits())
        return Given;
    const std::optional<TJulianDate> date = ParseDateText(Digits());
    return date ? date->Julian() : NoDate;
}

void TDateControl::SetDay(DayNumber day)
{
    SetText(TJulianDate(day).FormatDigits(), day);
}

bool TDateControl::EditByKey(int key)
{
    switch (key) {
    case Qt::Key_Home:
        PlaceDateCaret(0);
        return true;
    case Qt::Key_End:
        PlaceDateCaret(DigitCount);
        return true;
    case Qt::Key_Left:
        PlaceDateCaret(Caret - 1);
        return true;
    case Qt::Key_Right:
        PlaceDateCaret(Caret + 1);
        return true;
    case Qt::Key_Delete:
        DeleteAtCaret();
        return true;
    case Qt::Key_Backspace:
        // Blanks the digit and leaves the others in place, while Delete closes the gap: with
        // "123456" and the caret at 2, Backspace gives "1 3456" and Delete "12456 ". At the left
        // end the position is -1, which Overwrite ignores.
        Overwrite(Caret - 1, Blank);
        PlaceDateCaret(Caret - 1);
        return true;
    default:
        return false;
    }
}

bool TDateControl::EditByCharacter(QChar character)
{
    if (character >= u'0' && character <= u'9') {
        // Behind the last digit this changes nothing, so a seventh digit is dropped.
        Overwrite(Caret, character.toLatin1());
        PlaceDateCaret(Caret + 1);
    } else if (character == u'+' || character == u'-') {
        StepDay(character == u'+' ? 1 : -1);
    } else if (character == u'.') {
        DeleteAtCaret();
    } else {
        return false;
    }
    return true;
}

void TDateControl::Overwrite(int position, char character)
{
    if (position >= 0 && position < DigitCount)
        SetText(Digits().replace(static_cast<size_t>(position), 1, 1, character), Given);
}

void TDateControl::DeleteAtCaret()
{
    if (Caret < DigitCount)
        SetText(Digits().erase(static_cast<size_t>(Caret), 1) + Blank, Given);
}

void TDateControl::StepDay(int days)
{
    // Digits that make no date leave nothing to step from, and the key is swallowed. At the end of
    // the reach the day stays: one more than 31 December 2050 is still that day.
    if (const DayNumber day = ShownDay(); day != NoDate) {
        const auto [first, last] = ReachFrom(day);
        SetDay(std::clamp(day + days, first, last));
    }
}

void TDateControl::PlaceDateCaret(int position)
{
    // There are seven places, as the caret may also stand behind the last digit.
    Caret = std::clamp(position, 0, DigitCount);
    // Each move lights the caret and restarts the timer, so it stays visible while it travels.
    IsCaretLit = true;
    // The flash time covers a full cycle, on and off, so each half gets one tick. Zero or less
    // means no blinking, and the caret stays lit.
    if (QApplication::cursorFlashTime() > 0)
        Blink.start(QApplication::cursorFlashTime() / 2);
    update();
}

int TDateControl::DigitOffset(int position) const
{
    // Behind the last digit no separator follows: position 6 is counted as 5, which gives 5 / 2 =
    // 2 separators and not 3. Position 2 gives 1 and position 4 gives 2.
    const int separators = std::min(position, DigitCount - 1) / DigitsPerPart;
    return position * DigitWidth(fontMetrics()) + separators * SeparatorWidth(fontMetrics());
}

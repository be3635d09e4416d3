#pragma once

#include "dialogs/controls/DropField.h"
#include "store/time/JulianDate.h"

#include <QTimer>

// A date field that shows MM/DD/YY. Digits overwrite in place, "+" and "-" step by a day, and the drop button opens a
// calendar. It takes any digits: whether they form a date is for the dialog to check.
class TDateControl : public DropField {
    Q_OBJECT

public:
    explicit TDateControl(QWidget* parent = nullptr);

    // MMDDYY, with a blank for each missing digit. A text that the user has not touched comes back as it was set.
    const std::string& GetText() const { return Text; }
    void SetText(std::string_view text) { SetText(text, NoDate); }
    // Two digits cannot tell 1940 from 2040. As long as the text is that of `day`, it stands for that very day, and the
    // calendar opens on it. Picking a day in the calendar or stepping to one gives the field that day.
    void SetText(std::string_view text, DayNumber day);
    DayNumber GivenDay() const { return Given; }

protected:
    int ValueWidth() const override;
    void PaintValue(QPainter& painter, const QRect& area) override;
    PickerPopup* CreatePicker() override;

    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    // The text as exactly six characters.
    std::string Digits() const;
    // The given day while the text is its own, or else the day that the text names; NoDate when it names none.
    DayNumber ShownDay() const;
    void SetDay(DayNumber day);
    // Both say whether the key is one of the field's.
    bool EditByKey(int key);
    bool EditByCharacter(QChar character);
    void Overwrite(int position, char character);
    void DeleteAtCaret();
    void StepDay(int days);
    void PlaceDateCaret(int position);
    // From the left edge of the text to a digit's cell.
    int DigitOffset(int position) const;

    std::string Text;
    DayNumber Given = NoDate;
    int Caret = 0; // The digit that is typed next; 6 is after the last.
    bool IsCaretLit = false;
    QTimer Blink;
};

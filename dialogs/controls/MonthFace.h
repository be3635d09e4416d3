#pragma once

#include "dialogs/controls/PickerPopup.h"
#include "store/time/JulianDate.h"

// The calendar of one month with one day highlighted, for the date field and for the tool bar.
class MonthFace : public PickerPopup {
    Q_OBJECT

public:
    // The highlight stays between `first` and `last`.
    MonthFace(QWidget* parent, DayNumber day, DayNumber first, DayNumber last);

    DayNumber HighlightedDay() const { return Highlighted.Julian(); }

Q_SIGNALS:
    void DayHighlighted(DayNumber day);

protected:
    void PaintFace(QPainter& painter) override;
    void PickAt(QPoint point) override;
    void MoveByKey(int key) override;

private:
    void AddMonthButton(const QString& text, const QString& name, int left, int months);
    void HighlightDay(DayNumber day);
    void StepMonth(int months);
    // Of a day in the shown month.
    QRect DayBox(DayNumber day) const;
    DayNumber DayAtPoint(QPoint point) const;
    void PaintHeading(QPainter& painter) const;
    void PaintHighlight(QPainter& painter) const;
    void PaintMonth(QPainter& painter) const;

    DayNumber First;
    DayNumber Last;
    TJulianDate Highlighted;
};

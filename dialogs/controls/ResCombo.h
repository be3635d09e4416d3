#pragma once

#include "store/engine/Records.h"

#include <QComboBox>

class CalendarLineEdit;

// The "Assigned to:" field: one of the calendar's assignees, or a new name exactly as it was typed.
class TResCombo : public QComboBox {
    Q_OBJECT

public:
    explicit TResCombo(QWidget* parent = nullptr);

    // Replaces the list, and leaves the text alone.
    void Fill(const std::vector<AssigneeRecord>& assignees);

    std::string GetText() const;
    void SetText(std::string_view name);

private:
    CalendarLineEdit* Edit;
};

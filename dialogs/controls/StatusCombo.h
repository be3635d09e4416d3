#pragma once

#include <QComboBox>

#include <array>

// The status of an action item.
class TStatusCombo : public QComboBox {
    Q_OBJECT

public:
    // Behind schedule, on schedule, ahead of schedule, completed.
    using Flags = std::array<bool, 4>;

    explicit TStatusCombo(QWidget* parent = nullptr);

    // Exactly one is set.
    Flags GetFlags() const;
    // The last that is set counts; none means ahead of schedule.
    void SetFlags(const Flags& flags);
};

#pragma once

#include "store/engine/Records.h"

#include <QLineEdit>

// A one-line field for text that a calendar stores. It refuses, with a beep, a character outside Windows-1252 and text
// that does not fit.
class CalendarLineEdit : public QLineEdit {
    Q_OBJECT

public:
    explicit CalendarLineEdit(QWidget* parent = nullptr);

    // In stored bytes, without a terminator.
    void SetLimit(size_t limit);

    // A text that the user has not changed comes back byte for byte.
    std::string GetText() const;
    void SetText(std::string_view stored);

    // A field with a small limit asks for no more room than it can fill.
    QSize sizeHint() const override;

private:
    size_t Limit = MaxNameLength;
    std::string Stored;
    QString StoredAsShown;
};

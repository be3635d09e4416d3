#pragma once

#include "platform/ui/TextEntry.h"
#include "store/engine/Records.h"

#include <QLineEdit>

// A one-line field for text that a calendar stores. It refuses, with a beep, a character outside Windows-1252 and a
// key that does not fit; a paste keeps what fits. A chord with Ctrl or Alt types nothing.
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

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    size_t Limit = MaxNameLength;
    StorableText Room;
    std::string Stored;
    QString StoredAsShown;
    bool IsSettingText = false;
};

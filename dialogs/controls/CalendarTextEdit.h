#pragma once

#include "platform/ui/TextEntry.h"
#include "store/engine/Records.h"

#include <QPlainTextEdit>

// A field of several lines for text that a calendar stores. It refuses, with a beep, a character outside Windows-1252
// and a key that does not fit; a paste keeps what fits. Enter starts a new line, which is stored as CR LF, and Tab
// leaves the field. A chord with Ctrl or Alt types nothing.
class CalendarTextEdit : public QPlainTextEdit {
    Q_OBJECT

public:
    explicit CalendarTextEdit(QWidget* parent = nullptr);

    // In stored bytes, without a terminator.
    void SetLimit(size_t limit) { Limit = limit; }

    // A text that the user has not changed comes back byte for byte.
    std::string GetText() const;
    void SetText(std::string_view stored);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void inputMethodEvent(QInputMethodEvent* event) override;
    void insertFromMimeData(const QMimeData* source) override;

private:
    QString ShownText() const;
    // What of `text` may take the place of the selection. Beeps when any of it may not.
    std::optional<QString> Admit(const QString& text) const;
    void InsertIfAdmitted(const QString& text);
    void PassOnWithoutText(QKeyEvent& event);

    size_t Limit = MaxNotesLength;
    StorableText Room;
    std::string Stored;
    QString StoredAsShown;
};

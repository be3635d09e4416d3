#include "dialogs/controls/CalendarLineEdit.h"

#include "platform/ui/Desktop.h"
#include "platform/ui/TextConversion.h"

#include <QValidator>

namespace {

// QLineEdit's own limit would cut a pasted text short; a validator turns the whole of it away.
class StorableValidator : public QValidator {
public:
    StorableValidator(const size_t& limit, QObject* parent)
        : QValidator(parent)
        , Limit(limit)
    {
    }

    State validate(QString& text, int&) const override
    {
        // A pasted line break shows as a blank, so a blank is what is stored.
        text.replace(u'\r', u' ').replace(u'\n', u' ');
        const std::optional<std::string> stored = ToCalendarText(text);
        return stored && stored->size() <= Limit ? Acceptable : Invalid;
    }

private:
    const size_t& Limit;
};

} // namespace

CalendarLineEdit::CalendarLineEdit(QWidget* parent)
    : QLineEdit(parent)
{
    setValidator(new StorableValidator(Limit, this));
    connect(this, &QLineEdit::inputRejected, this, [] { Beep(); });
}

void CalendarLineEdit::SetLimit(size_t limit)
{
    Limit = limit;
    updateGeometry();
}

QSize CalendarLineEdit::sizeHint() const
{
    // The least size holds one wide character, which leaves a little air.
    const int filled = minimumSizeHint().width() + static_cast<int>(Limit) * fontMetrics().horizontalAdvance(u'0');
    const QSize usual = QLineEdit::sizeHint();
    return {std::min(filled, usual.width()), usual.height()};
}

std::string CalendarLineEdit::GetText() const
{
    return text() == StoredAsShown ? Stored : ToCalendarText(text()).value_or(Stored);
}

void CalendarLineEdit::SetText(std::string_view stored)
{
    Stored = stored;
    setText(FromCalendarText(Stored));
    StoredAsShown = text();
}

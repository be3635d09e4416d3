#include "dialogs/controls/CalendarLineEdit.h"

#include "platform/ui/TextConversion.h"

#include <QValidator>

namespace {

std::optional<std::string> Encode(const QString& shown)
{
    return ToCalendarText(shown);
}

// Every way in (a key, a composed character, a paste, a drop, the middle button) ends here, with the whole new text.
// The change is the text that now stands before the cursor in place of what stood there before.
class StorableValidator : public QValidator {
public:
    StorableValidator(QLineEdit& field, const StorableText& room, const bool& isSetting)
        : QValidator(&field)
        , Room(room)
        , IsSetting(isSetting)
    {
        connect(&field, &QLineEdit::textChanged, this, [this](const QString& text) { Before = text; });
    }

    State validate(QString& text, int& position) const override
    {
        // A pasted line break shows as a blank, so a blank is what is stored.
        text.replace(u'\r', u' ').replace(u'\n', u' ');
        const qsizetype after = text.size() - position;
        // Compared as views, which hold an empty text equal to the null one of a field that was never changed.
        if (IsSetting || position < 0 || after < 0 || after > Before.size()
            || QStringView(Before).sliced(Before.size() - after) != QStringView(text).sliced(position))
            return Encode(text) ? Acceptable : Invalid;

        const qsizetype kept = Before.size() - after;
        qsizetype start = 0;
        while (start < position && start < kept && text[start] == Before[start])
            ++start;
        const QString inserted = text.sliced(start, position - start);
        if (inserted.isEmpty() && Encode(text))
            return Acceptable;
        const std::optional<QString> admitted =
            Room.Admit(Before, static_cast<int>(start), static_cast<int>(kept - start), inserted);
        if (!admitted)
            return Invalid;
        text.replace(start, inserted.size(), *admitted);
        position = static_cast<int>(start + admitted->size());
        return Acceptable;
    }

private:
    const StorableText& Room;
    const bool& IsSetting;
    QString Before;
};

} // namespace

CalendarLineEdit::CalendarLineEdit(QWidget* parent)
    : QLineEdit(parent)
    , Room(Encode, Limit)
{
    setValidator(new StorableValidator(*this, Room, IsSettingText));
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

void CalendarLineEdit::keyPressEvent(QKeyEvent* event)
{
    if (!IsChord(*event) || event->text().isEmpty())
        return QLineEdit::keyPressEvent(event);
    QKeyEvent bare = WithoutText(*event);
    QLineEdit::keyPressEvent(&bare);
    event->setAccepted(bare.isAccepted());
}

std::string CalendarLineEdit::GetText() const
{
    return text() == StoredAsShown ? Stored : ToCalendarText(text()).value_or(Stored);
}

void CalendarLineEdit::SetText(std::string_view stored)
{
    Stored = stored;
    IsSettingText = true;
    setText(FromCalendarText(Stored));
    IsSettingText = false;
    StoredAsShown = text();
}

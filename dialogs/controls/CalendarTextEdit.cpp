/*
 * Holds what the user enters to what the calendar can store. Typed keys, Enter, composed text and
 * pastes all pass through Admit, which asks Room, before they reach the document. SetText
 * remembers the stored bytes and also the text as the document shows it, and GetText compares with
 * the latter to tell whether anything was edited.
 */
#include "dialogs/controls/CalendarTextEdit.h"

#include "platform/ui/ScrollFrame.h"
#include "platform/ui/TextConversion.h"

#include <QMimeData>

namespace {

std::optional<std::string> Encode(QString text, const QString& lineBreak = "\r\n")
{
    // The pair goes first. Were the lone CR replaced before it, "a\r\nb" would become "a\n\nb",
    // with one line too many.
    text.replace("\r\n", "\n");
    // The raw text of the document has a paragraph separator between its lines, so this is the
    // usual case for shown text. By default "a", a break and "b" come to four bytes.
    for (const QChar other : {QChar(u'\r'), QChar(QChar::ParagraphSeparator), QChar(QChar::LineSeparator)})
        text.replace(other, u'\n');
    return ToCalendarText(text.replace(u'\n', lineBreak));
}

bool InsertsText(const QKeyEvent& event)
{
    // Keys such as Escape and Backspace carry a control character as their text, so having a text
    // does not yet mean typing.
    return !IsChord(event) && !event.text().isEmpty() && event.text().front().category() != QChar::Other_Control;
}

} // namespace

CalendarTextEdit::CalendarTextEdit(QWidget* parent)
    : QPlainTextEdit(parent)
    , Room([](const QString& shown) { return Encode(shown); }, Limit)
{
    setTabChangesFocus(true);
    KeepFrameWhole(*this);
}

std::string CalendarTextEdit::GetText() const
{
    const QString shown = ShownText();
    if (shown == StoredAsShown)
        return Stored;
    const std::string text = Encode(shown).value_or(Stored);
    // A full text that was stored with one-byte line breaks has no room for longer ones.
    return text.size() <= Limit ? text : Encode(shown, "\n").value_or(Stored);
}

void CalendarTextEdit::SetText(std::string_view stored)
{
    Stored = stored;
    setPlainText(FromCalendarText(Stored));
    // Read back from the document, because setPlainText turns line breaks into paragraphs.
    // Compared with the text passed in, an untouched field would look edited.
    StoredAsShown = ShownText();
}

void CalendarTextEdit::keyPressEvent(QKeyEvent* event)
{
    // Asked by key and before InsertsText, which would turn Enter down for its control character.
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter)
        InsertIfAdmitted("\n");
    else if (event->key() == Qt::Key_Tab)
        event->ignore();
    else if (InsertsText(*event))
        InsertIfAdmitted(event->text());
    else if (IsChord(*event) && !event->text().isEmpty())
        PassOnWithoutText(*event);
    else
        QPlainTextEdit::keyPressEvent(event);
}

void CalendarTextEdit::PassOnWithoutText(QKeyEvent& event)
{
    // The base class gets the key and its modifiers, so shortcuts still work, but no text that it
    // could type. The answer is copied back because the sender looks at the original event.
    QKeyEvent bare = WithoutText(event);
    QPlainTextEdit::keyPressEvent(&bare);
    event.setAccepted(bare.isAccepted());
}

void CalendarTextEdit::inputMethodEvent(QInputMethodEvent* event)
{
    // A refused commit becomes an empty one. The event still goes on, so that the base class can
    // update the composition.
    if (!event->commitString().isEmpty())
        event->setCommitString(Admit(event->commitString()).value_or(QString()));
    QPlainTextEdit::inputMethodEvent(event);
}

void CalendarTextEdit::insertFromMimeData(const QMimeData* source)
{
    InsertIfAdmitted(source->text());
}

QString CalendarTextEdit::ShownText() const
{
    // toPlainText would turn a no-break space into a blank.
    return document()->toRawText();
}

std::optional<QString> CalendarTextEdit::Admit(const QString& text) const
{
    const QTextCursor cursor = textCursor();
    // Cursor positions count one for each line break, as the raw text does, so they index
    // ShownText directly. Without a selection the length is 0.
    return Room.Admit(ShownText(), cursor.selectionStart(), cursor.selectionEnd() - cursor.selectionStart(), text);
}

void CalendarTextEdit::InsertIfAdmitted(const QString& text)
{
    if (text.isEmpty())
        return;
    if (const std::optional<QString> admitted = Admit(text)) {
        // Replaces the selection, whose room Admit has already counted as free.
        insertPlainText(*admitted);
        ensureCursorVisible();
    }
}

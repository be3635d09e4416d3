/*
 * Decides what typing and pasting may change: chords lose their text, and inserted text is cut to
 * what the field can store.
 */
#include "platform/ui/TextEntry.h"

#include "platform/ui/Desktop.h"

#include <QCoreApplication>

bool IsChord(const QKeyEvent& key)
{
    return (key.modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)) != 0;
}

QKeyEvent WithoutText(const QKeyEvent& key)
{
    return {key.type(),
            key.key(),
            key.modifiers(),
            key.nativeScanCode(),
            key.nativeVirtualKey(),
            key.nativeModifiers(),
            QString(),
            key.isAutoRepeat(),
            static_cast<quint16>(key.count()),
            key.device()};
}

bool ChordFilter::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() != QEvent::KeyPress)
        return false;
    auto& key = static_cast<QKeyEvent&>(*event);
    // The bare copy sent below comes through this filter again; its empty text lets it pass here,
    // which ends the recursion.
    if (!IsChord(key) || key.text().isEmpty())
        return false;
    QKeyEvent bare = WithoutText(key);
    QCoreApplication::sendEvent(watched, &bare);
    // The sender of the original key learns from this whether the control used it.
    key.setAccepted(bare.isAccepted());
    return true;
}

std::optional<QString> StorableText::Admit(const QString& shown, int position, int length,
                                           const QString& inserted) const
{
    const auto with = [&](qsizetype count) { return QString(shown).replace(position, length, inserted.left(count)); };
    if (!Encode(with(inserted.size()))) {
        Beep();
        return std::nullopt;
    }
    // Each character takes at least a byte, so no more than the limit can fit.
    qsizetype count = std::min(inserted.size(), static_cast<qsizetype>(Limit) + 1);
    // Shortens from the end until the whole result fits. With a limit of 10, one byte a character,
    // 8 shown and 3 inserted, 11 is too many and 2 are admitted.
    while (count > 0 && !Fits(with(count)))
        --count;
    if (count < inserted.size())
        Beep();
    // An empty insertion is a plain deletion and is admitted as an empty string, not refused.
    if (count == 0 && !inserted.isEmpty())
        return std::nullopt;
    return inserted.left(count);
}

bool StorableText::Fits(const QString& shown) const
{
    const std::optional<std::string> stored = Encode(shown);
    return stored && stored->size() <= Limit;
}

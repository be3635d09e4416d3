#pragma once

#include <QKeyEvent>
#include <QObject>
#include <QString>

#include <functional>
#include <optional>
#include <string>

// What a key, a composed character or a paste may put into one of our text controls. Every text control goes
// through these rules, so that they hold alike in every field.

// A chord with Ctrl, Alt or Meta types nothing, whatever character it carries: an Alt+letter that names no control
// changes nothing.
bool IsChord(const QKeyEvent& key);
// The same key with no text, for a control that is still to see the key (Ctrl+V pastes) but is to type nothing.
QKeyEvent WithoutText(const QKeyEvent& key);

// For a text control of Qt's own that stores no calendar text: passes each chord on without its text.
class ChordFilter : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
};

// The room of a field that stores Windows-1252 text in a fixed number of bytes.
class StorableText {
public:
    // How the field would store a whole text; nothing when a character cannot be stored.
    using Encoding = std::function<std::optional<std::string>(const QString& shown)>;

    StorableText(Encoding encoding, const size_t& limit)
        : Encode(std::move(encoding))
        , Limit(limit)
    {
    }

    // What of `inserted` goes in place of `length` characters of `shown` at `position`: all of it, or as much of its
    // beginning as fits, as typing would; nothing when it holds a character that cannot be stored. Beeps when any of
    // it is left out.
    std::optional<QString> Admit(const QString& shown, int position, int length, const QString& inserted) const;

private:
    bool Fits(const QString& shown) const;

    Encoding Encode;
    const size_t& Limit;
};

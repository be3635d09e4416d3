/*
 * Converts calendar text one byte to one QChar through Windows1252, and paths through Qt's file
 * name encoding.
 */
#include "platform/ui/TextConversion.h"

#include "platform/os/Windows1252.h"

#include <QFile>

QString FromCalendarText(std::string_view text)
{
    // The length is known beforehand, and the transform overwrites every uninitialized place.
    QString converted(std::ssize(text), Qt::Uninitialized);
    std::ranges::transform(text, converted.data(), [](char byte) { return QChar(Windows1252::ToUnicode(byte)); });
    return converted;
}

std::optional<std::string> ToCalendarText(QStringView text)
{
    std::string converted;
    for (const QChar character : text) {
        // A NUL would end the stored text early.
        const std::optional<char> byte = Windows1252::FromUnicode(character.unicode());
        // One such character rejects the whole text, not just itself.
        if (!byte || *byte == '\0')
            return std::nullopt;
        converted += *byte;
    }
    return converted;
}

QString FromPath(const Path& path)
{
    return QFile::decodeName(path.c_str());
}

Path ToPath(const QString& text)
{
    return QFile::encodeName(text).toStdString();
}

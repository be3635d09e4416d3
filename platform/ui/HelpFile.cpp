/*
 * Cuts a Markdown text into pages at its numbered headings, and resolves links by the same
 * numbers. An unreadable file yields nothing, but a readable one without such headings yields a
 * HelpFile with no pages.
 */
#include "platform/ui/HelpFile.h"

#include "platform/ui/TextConversion.h"

#include <QCoreApplication>
#include <QRegularExpression>

Path HelpFile::Location()
{
    return ToPath(QCoreApplication::applicationDirPath()) / "dayloom.hlp";
}

std::optional<HelpFile> HelpFile::Load(const Path& path)
{
    const std::optional<std::string> bytes = ReadWholeFile(path);
    if (!bytes)
        return std::nullopt;
    return HelpFile(QString::fromStdString(*bytes));
}

HelpFile::HelpFile(const QString& markdown)
{
    const QRegularExpression pageHeading(R"(^(# .+) \{#(\d+)\}\s*$)");
    QString* page = nullptr;
    for (const QString& line : markdown.split('\n')) {
        const QRegularExpressionMatch heading = pageHeading.match(line);
        if (heading.hasMatch())
            page = &Pages[static_cast<HelpTopic>(heading.captured(2).toInt())];
        // Lines before the first numbered heading belong to no page and are dropped. The heading
        // is kept without its number: "# Searching {#1048}" becomes "# Searching". The pointer
        // stays valid as pages are added, because a std::map does not move its elements.
        if (page)
            *page += (heading.hasMatch() ? heading.captured(1) : line) + '\n';
    }
}

QString HelpFile::Page(HelpTopic topic) const
{
    return HasPage(topic) ? Pages.at(topic) : "# Topic not found\n\nThe help file has no page on this topic.";
}

std::optional<HelpTopic> HelpFile::TargetOf(const QString& link) const
{
    const auto topic = static_cast<HelpTopic>(link.mid(1).toInt());
    if (!link.startsWith('#') || !HasPage(topic))
        return std::nullopt;
    return topic;
}

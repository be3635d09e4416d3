#pragma once

#include "platform/os/File.h"
#include "resources/HelpTopics.h"

#include <QString>

#include <map>

// The pages of the help, kept in one Markdown file. A page starts at a heading that ends in its context number,
// "# Searching {#1048}", and a link to it is written "[searching](#1048)".
class HelpFile {
public:
    // The file beside the running program.
    static Path Location();
    [[nodiscard]] static std::optional<HelpFile> Load(const Path& path);

    explicit HelpFile(const QString& markdown);

    bool HasPage(HelpTopic topic) const { return Pages.contains(topic); }
    // The page's Markdown, heading included. For a topic that the file lacks, a page that says so.
    QString Page(HelpTopic topic) const;
    // Nothing for a link to anything but a page of this file.
    std::optional<HelpTopic> TargetOf(const QString& link) const;

private:
    std::map<HelpTopic, QString> Pages;
};

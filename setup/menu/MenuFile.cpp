/*
 * Writes the submenus as menu XML and reads them back from it. A title is stored only in encoded
 * form behind the prefix, and that one string serves as the submenu's name and as the stem of its
 * directory file. Reading recovers the title from the name alone, so SubmenuName and TitleOf have
 * to remain exact inverses.
 */
#include "setup/menu/MenuFile.h"

#include <QXmlStreamReader>
#include <QXmlStreamWriter>

namespace {

constexpr const char* DocumentType = R"(<!DOCTYPE Menu PUBLIC "-//freedesktop//DTD Menu 1.0//EN" )"
                                     R"("http://www.freedesktop.org/standards/menu-spec/1.0/menu.dtd">)";

// Menus of one name are merged, so without this a group called "Office" would take over the desktop's own.
constexpr std::string_view SubmenuPrefix = "dayloom-";

std::string Encoded(const std::string& name)
{
    // "My Games" becomes "My%20Games" and "A/B" becomes "A%2FB", so a slash in a title cannot turn
    // into a folder.
    return QByteArray::fromStdString(name).toPercentEncoding().toStdString();
}

std::string SubmenuName(const std::string& title)
{
    return std::string(SubmenuPrefix) + Encoded(title);
}

// The name must start with the prefix, which ParseMenuFile checks first; substr throws on a name
// shorter than that.
std::string TitleOf(const std::string& submenuName)
{
    return QByteArray::fromPercentEncoding(QByteArray::fromStdString(submenuName.substr(SubmenuPrefix.size())))
        .toStdString();
}

void WriteSubmenu(QXmlStreamWriter& xml, const std::string& title, const std::set<std::string>& entries)
{
    xml.writeStartElement("Menu");
    // The name has to come before the file names, because ParseMenuFile gives each Filename to the
    // latest Name it has read.
    xml.writeTextElement("Name", QString::fromStdString(SubmenuName(title)));
    xml.writeTextElement("Directory", QString::fromStdString(DirectoryFileName(title)));
    xml.writeStartElement("Include");
    for (const std::string& entry : entries)
        xml.writeTextElement("Filename", QString::fromStdString(entry));
    xml.writeEndElement();
    xml.writeEndElement();
}

} // namespace

std::string MenuFileText(const Submenus& submenus)
{
    QByteArray text;
    QXmlStreamWriter xml(&text);
    xml.setAutoFormatting(true);
    xml.writeStartDocument();
    xml.writeDTD(DocumentType);
    xml.writeStartElement("Menu");
    xml.writeTextElement("Name", "Applications");
    for (const auto& [title, entries] : submenus)
        WriteSubmenu(xml, title, entries);
    // This also closes the outer Menu element, which is still open here.
    xml.writeEndDocument();
    return text.toStdString();
}

Submenus ParseMenuFile(const std::string& text)
{
    Submenus submenus;
    // Points into the map, whose elements stay where they are when others are added.
    std::set<std::string>* entries = nullptr;
    QXmlStreamReader xml(QByteArray::fromStdString(text));
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement)
            continue;
        if (xml.name() == u"Name") {
            const std::string name = xml.readElementText().toStdString();
            // A name without the prefix, such as "Applications", clears the pointer, so file names
            // after it are skipped. A submenu without entries still gets its place in the map.
            entries = name.starts_with(SubmenuPrefix) ? &submenus[TitleOf(name)] : nullptr;
        } else if (xml.name() == u"Filename" && entries) {
            entries->insert(xml.readElementText().toStdString());
        }
    }
    return submenus;
}

std::string DirectoryFileName(const std::string& submenuTitle)
{
    return SubmenuName(submenuTitle) + ".directory";
}

std::string EntryFileName(const std::string& programName)
{
    return Encoded(programName) + ".desktop";
}

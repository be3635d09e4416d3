#pragma once

#include "platform/os/File.h"

// The files of the freedesktop Desktop Entry format: a program's, and a submenu's.

struct DesktopEntry {
    Path Program;
    std::string Title;
    Path Icon;             // Empty for none.
    Path WorkingDirectory; // Empty for the desktop's choice.
};

// The format holds only UTF-8, and of the control characters only tabs and line breaks.
bool FitsDesktopEntry(std::string_view text);

std::string ApplicationEntryText(const DesktopEntry& entry);
std::string DirectoryEntryText(const std::string& title);

bool EntryHasTitle(const Path& entryFile, const std::string& title);

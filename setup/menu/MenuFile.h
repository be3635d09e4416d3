#pragma once

#include <map>
#include <set>
#include <string>

// The file of the freedesktop Desktop Menu format that merges our submenus into the desktop's menu.

// For each submenu's title, the file names of its entries.
using Submenus = std::map<std::string, std::set<std::string>>;

std::string MenuFileText(const Submenus& submenus);
// Of a damaged file, as much as can be read.
Submenus ParseMenuFile(const std::string& text);

// Both are free of any character that a file system or a menu could take amiss.
std::string DirectoryFileName(const std::string& submenuTitle);
std::string EntryFileName(const std::string& programName);

#pragma once

#include "platform/os/File.h"

// Where the files go. Each check tells the user what is wrong before it fails.

// The directory that the user typed: an absolute path, or one that starts with "~/".
[[nodiscard]] std::optional<Path> CheckPath(const std::string& typed);

class SetupScript;

// Whether the file system that will hold the destination has room for the script's files, as it will take them.
[[nodiscard]] bool CheckDiskSpace(const SetupScript& script, const Path& destination);

// Refuses a name that could lead out of the directory that it is put in.
[[nodiscard]] bool CheckFileName(const std::string& name);

bool HasDirectoryPart(std::string_view name);

#pragma once

#include "platform/os/File.h"

class CopyProgress;
class SetupScript;

// Copies or expands the script's files in order, and stops with a box at the first that fails. Each is replaced whole
// or not at all, so a failure never damages an installed file.
[[nodiscard]] bool CopyFiles(const SetupScript& script, const Path& destination, CopyProgress& progress);

#pragma once

#include "platform/os/File.h"

class CopyProgress;
class SetupScript;
class Undo;

// Copies or expands the script's files in order, and stops with a box at the first that fails. Each is replaced whole
// or not at all, and `undo` learns of each, so that a failure can leave the destination as it was.
[[nodiscard]] bool CopyFiles(const SetupScript& script, const Path& destination, CopyProgress& progress, Undo& undo);

// The room that the script's files take, installed, on a file system of blocks of this size.
int64_t SpaceTaken(const SetupScript& script, int64_t blockSize);

#pragma once

#include "platform/os/File.h"

// Files in the SZDD format.

// The file's name with its closing "_" replaced by the character that the header holds, or dropped when it holds none.
// Nothing when the file is missing or not in this format.
[[nodiscard]] std::optional<std::string> ExpandedName(const Path& compressed);

// The size that its header gives. Nothing when reading fails or the file is not in this format.
[[nodiscard]] std::optional<int64_t> ExpandedSize(const File& compressed);
// Nothing when reading fails or the file is damaged.
[[nodiscard]] std::optional<std::string> Expanded(const File& compressed);

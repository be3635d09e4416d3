#pragma once

#include "platform/os/File.h"

// The user's folders, by the XDG base directory rules.
Path HomeDirectory();
Path ConfigDirectory();
Path DataDirectory();

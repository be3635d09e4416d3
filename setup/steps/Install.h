#pragma once

#include <string>

class Conversation;
class CopyProgress;
class SetupScript;

// The whole installation, into the directory that the user typed. It needs no window: every failure is told in a box.
// True when the files are in place, whether or not the menu took its items.
[[nodiscard]] bool Install(const SetupScript& script, const std::string& typedPath, CopyProgress& progress,
                           Conversation& menu);

#pragma once

#include <string>

class Conversation;
class CopyProgress;
class SetupScript;

enum class Installed { No, WithoutMenuEntry, Yes };

// The whole installation, into the directory that the user typed. It needs no window: every failure is told in a box.
// Trouble with the menu leaves the files in place; any other failure leaves the destination as it was.
[[nodiscard]] Installed Install(const SetupScript& script, const std::string& typedPath, CopyProgress& progress,
                                Conversation& menu);

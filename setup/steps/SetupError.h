#pragma once

#include <string>

// A beep and a stop box.
void ShowSetupError(const std::string& text);

// Why the last system call failed, in the system's words, as the end of a sentence.
std::string SystemReason();

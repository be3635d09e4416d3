#pragma once

#include <string>

// A beep and a stop box.
void ShowSetupError(const std::string& text);

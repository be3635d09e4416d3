#pragma once

#include "setup/menu/Conversation.h"

// The boxes that tell the user about trouble with the menu service.

enum class GeneralError { UnknownCase = 100, DidNotConnect = 101, OutOfBounds = 102, BadGroupData = 103 };

void ReportGeneralError(GeneralError error);
void ReportDdeError(Outcome outcome);
void ReportNotice(Notice notice);
// Trouble that the service itself explained.
void ReportTrouble(const std::string& text);

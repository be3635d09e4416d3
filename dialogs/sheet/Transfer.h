#pragma once

#include <string>

class CalendarLineEdit;
class QAbstractButton;

// Moving one value between a control and the buffer behind its page. As each function works both ways, a page names
// each of its fields once.

enum class TransferDirection { ToControls, ToBuffer };

// A check box or a radio button. Every radio button of a group may end up off.
void Transfer(TransferDirection direction, QAbstractButton& button, bool& isOn);
void Transfer(TransferDirection direction, CalendarLineEdit& field, std::string& text);

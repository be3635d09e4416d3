#pragma once

#include "dialogs/sheet/PropertyDialog.h"
#include "resources/HelpTopics.h"

// A property sheet with the buttons OK, Cancel and Help.
class SettingsSheet : public TPropertyDialog {
public:
    SettingsSheet(QWidget* parent, const QString& caption, HelpTopic topic, SheetStyle style);
};

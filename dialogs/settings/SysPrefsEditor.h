#pragma once

class MessageTarget;
class QWidget;
class TSysPrefs;

// Runs the "Program Settings" sheet. Only OK changes `prefs`, but WM_SETTINGS_CHANGED is posted however it closes.
void EditProgramSettings(TSysPrefs& prefs, MessageTarget& target, QWidget* parent);

#pragma once

class MessageTarget;
class QWidget;
class TViewPrefs;

// Runs the "Edit File Settings" sheet. OK changes `prefs` and posts WM_SETTINGS_CHANGED; Cancel does neither.
void EditFileSettings(TViewPrefs& prefs, MessageTarget& target, QWidget* parent);

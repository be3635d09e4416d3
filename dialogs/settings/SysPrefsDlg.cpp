/*
 * Moves the program's switches and the alarm minutes between the controls and the settings, pair
 * by pair in the direction the caller gives, after the constructor has limited the length of the
 * minutes field.
 */
#include "dialogs/settings/SysPrefsDlg.h"

TSysPrefsDlg::TSysPrefsDlg(TSysPrefs& prefs)
    : Prefs(prefs)
{
    Form.setupUi(this);
    Form.alarmMinutes->SetLimit(TSysPrefs::MaxMinutesLength);
}

void TSysPrefsDlg::TransferData(TransferDirection direction)
{
    Transfer(direction, *Form.balloonHelp, Prefs.BalloonHelp);
    Transfer(direction, *Form.alarms, Prefs.Alarms);
    Transfer(direction, *Form.saveSetup, Prefs.SaveSetupOnExit);
    Transfer(direction, *Form.militaryTime, Prefs.MilitaryTime);
    Transfer(direction, *Form.hints, Prefs.Hints);
    Transfer(direction, *Form.welcomeDialog, Prefs.WelcomeDialog);
    Transfer(direction, *Form.alarmMinutes, Prefs.AlarmMinutes);
}

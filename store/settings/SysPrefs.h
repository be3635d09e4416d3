#pragma once

#include "platform/os/File.h"

// Where the settings of the program are kept: dayloom/dayloom.ini in the user's configuration folder.
Path DefaultSettingsFile();

// The settings of the program, as opposed to those of a calendar. They are read when the object is made, and written
// when it goes if SaveSetupOnExit is on.
class TSysPrefs {
public:
    static constexpr size_t MaxMinutesLength = 3;
    static constexpr size_t MaxMarginLength = 4;

    explicit TSysPrefs(Path fileName);
    ~TSysPrefs();
    TSysPrefs(const TSysPrefs&) = delete;
    TSysPrefs& operator=(const TSysPrefs&) = delete;

    void Load();
    void Save() const;
    // These two save at once.
    void SetHints(bool on);
    void SetWelcome(bool on);

    int GetAlarmMinutes() const;
    // In inches, and always finite.
    double GetTopMargin() const;
    double GetLeftMargin() const;
    double GetBottomMargin() const;
    double GetRightMargin() const;

    bool BalloonHelp = true;
    bool Alarms = true;
    bool SaveSetupOnExit = true;
    bool MilitaryTime = false;
    bool Hints = true;
    bool WelcomeDialog = true;
    // Numbers, as the user typed them.
    std::string AlarmMinutes;
    std::string TopMargin;
    std::string LeftMargin;
    std::string BottomMargin;
    std::string RightMargin;
    const Path FileName;
};

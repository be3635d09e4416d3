#pragma once

#include "app/hints/Hint.h"

#include <set>

class QWidget;
class TSysPrefs;

// Shows each hint the first time that it is called for in a run of the program.
class THintHelper {
public:
    explicit THintHelper(TSysPrefs& settings);

    // Modal. Does nothing for Hint::None, or while hints are off.
    void ShowHint(Hint hint, QWidget* parent);

private:
    TSysPrefs& Settings;
    std::set<Hint> Shown;
};

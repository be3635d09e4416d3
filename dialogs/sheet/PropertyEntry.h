#pragma once

#include <QString>

class TPropertyPage;

// One tab of a tab strip.
struct TPropertyEntry {
    QString Label; // "&" marks its mnemonic.
    TPropertyPage* Page = nullptr;
    int Width = 0;
    bool Enabled = true;
};

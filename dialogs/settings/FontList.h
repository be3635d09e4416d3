#pragma once

#include "dialogs/sheet/Transfer.h"

#include <QListWidget>

// The installed font families whose names a calendar can store, in alphabetical order. The default face is always among
// them, since the system stands in for it where it is not installed.
class TFontList : public QListWidget {
public:
    explicit TFontList(QWidget* parent = nullptr);

    // A face that is not listed selects nothing, and is kept unless the user picks another.
    void Transfer(TransferDirection direction, std::string& face);

private:
    void FillFontList();
    QListWidgetItem* Find(const std::string& face) const;
};

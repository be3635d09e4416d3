#pragma once

#include "dialogs/sheet/Transfer.h"

#include <QListWidget>

// The installed font families whose names a calendar can store, in alphabetical order.
class TFontList : public QListWidget {
public:
    explicit TFontList(QWidget* parent = nullptr);

    // A face that is not installed selects nothing, and is kept unless the user picks another.
    void Transfer(TransferDirection direction, std::string& face);

private:
    QListWidgetItem* Find(const std::string& face) const;
};

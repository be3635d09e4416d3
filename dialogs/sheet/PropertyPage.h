#pragma once

#include "dialogs/sheet/Transfer.h"

#include <QWidget>

class TPropertyDialog;

// One page of a property sheet: controls over a buffer that belongs to someone else and outlives the sheet.
class TPropertyPage : public QWidget {
public:
    virtual void TransferData(TransferDirection direction) = 0;
    // Moves the controls' values into the buffer. False keeps the sheet open after OK.
    virtual bool Apply();

    virtual void PageActivated() {}
    virtual bool CanLeavePage() { return true; }
    virtual bool CanClose() { return true; }
    virtual void TabRightClick(Qt::KeyboardModifiers, QPoint) {}

    bool ShowThisPage();
    // Null for a page without any.
    QWidget* FirstTabStop() const;

private:
    friend class TPropertyDialog;

    int Index = 0;
    TPropertyDialog* Sheet = nullptr;
};

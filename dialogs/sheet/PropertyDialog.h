#pragma once

#include "dialogs/sheet/PropertyPage.h"
#include "dialogs/sheet/SheetStyle.h"

#include <QDialog>

#include <memory>

class TPropertyTab;

// A tabbed sheet: a tab strip with its pages above a row of buttons. Add the pages, then Execute.
//
// Tab leads from the strip through the shown page to the buttons, and Ctrl+PgDn and Ctrl+PgUp turn the pages.
class TPropertyDialog : public QDialog {
public:
    TPropertyDialog(QWidget* parent, SheetStyle style);

    void AddPage(const QString& label, std::unique_ptr<TPropertyPage> page, bool enabled = true);
    int GetPageCount() const;
    TPropertyPage& GetPage(int index) const;
    TPropertyPage& CurrentPage() const;

    // Runs the sheet modally. Messages posted meanwhile are handled while it is open.
    DialogCode Execute();

    bool SelectPage(int index);
    bool NextPage();
    bool PrevPage();

    // Applies the pages and closes, unless one of them refuses.
    void CmOk();
    // Closes without asking or applying any page, as Esc does.
    void CmCancel();

    virtual bool CanChangePage(int) { return true; }
    virtual void PageChanged(int) {}

protected:
    // Where a derived sheet sets up the form that holds its buttons.
    QWidget* ButtonRow() const { return Buttons; }

private:
    void SetupWindow();

    TPropertyTab* Tab;
    QWidget* Buttons;
    SheetStyle Style;
};

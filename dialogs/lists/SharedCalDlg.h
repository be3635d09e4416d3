#pragma once

#include <QDialog>

#include <memory>

class TSharedCalendar;

namespace Ui {
class SharedCalDlg;
}

// Opens and closes shared calendars. Each button changes the tree at once.
class TSharedCalDlg : public QDialog {
public:
    TSharedCalDlg(TSharedCalendar& calendars, QWidget* parent);
    ~TSharedCalDlg() override;

private:
    void CmOpen();
    void CmClose();
    void CmCloseAll();
    void FillList();
    void EnableButtons();

    std::unique_ptr<Ui::SharedCalDlg> Form;
    TSharedCalendar& Calendars;
};

// Runs the dialog. Reading the tasks of the files is left to the caller.
void EditSharedFiles(TSharedCalendar& calendars, QWidget* parent);

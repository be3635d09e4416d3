#pragma once

#include "dialogs/lists/SelectionSnapshot.h"

#include <QDialog>

#include <memory>

class MessageTarget;
class QCheckBox;
class TSharedCalendar;
class TViewPrefs;

namespace Ui {
class ViewFilterDlg;
}

// Chooses the kinds of task, the files and the assignees that the views show. Cancel leaves all three as they were.
class TViewFilterDlg : public QDialog {
public:
    TViewFilterDlg(TViewPrefs& prefs, TSharedCalendar& calendars, QWidget* parent);
    ~TViewFilterDlg() override;

    void reject() override;

private:
    void BindType(QCheckBox& box, bool& isShown);

    std::unique_ptr<Ui::ViewFilterDlg> Form;
    SelectionSnapshot ShownAtStart;
};

// Runs the dialog, and posts WM_SETTINGS_CHANGED after OK.
void EditFilter(TViewPrefs& prefs, TSharedCalendar& calendars, MessageTarget& frame, QWidget* parent);

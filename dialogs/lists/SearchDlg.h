#pragma once

#include "store/schedule/VitalTaskInfo.h"

#include <QDialog>

#include <memory>

class ViewHost;

namespace Ui {
class SearchDlg;
}

// Lists the tasks that hold a text, and moves the view to one of them or picks it for editing.
class TSearchDlg : public QDialog {
public:
    TSearchDlg(ViewHost& host, QWidget* parent);
    ~TSearchDlg() override;

    void CmSearch();

    // The task on which Edit was pressed, or null.
    const TVitalTaskInfo* TaskToEdit() const;

private:
    void CmGoto();
    void CmEdit();
    void EvResultSelChange(int hit);
    const TVitalTaskInfo* SelectedTask() const;

    std::unique_ptr<Ui::SearchDlg> Form;
    ViewHost& Host;
    std::vector<TaskKey> Hits; // A row's id is its place in here.
    bool WantsEditor = false;
};

// Runs the dialog and then, if the user asked for it, the editor of the task found.
void SearchForTask(ViewHost& host, QWidget* parent);

#pragma once

#include "store/engine/Records.h"

#include <QDialog>

#include <memory>

class TDataBase;

namespace Ui {
class AssigneeDlg;
}

// Renames and deletes the assignees of a calendar. Each change is written at once, and the list follows only when the
// file has taken it.
class TAssigneeDlg : public QDialog {
public:
    TAssigneeDlg(TDataBase& database, QWidget* parent);
    ~TAssigneeDlg() override;

private:
    void CmEdit();
    void CmDelete();
    void FillList(RecordId selected);

    std::unique_ptr<Ui::AssigneeDlg> Form;
    TDataBase& DataBase;
};

#pragma once

#include "setup/steps/Install.h"
#include "setup/windows/CtrDlg.h"

class QLineEdit;
class SetupScript;

// Asks for the directory and installs into it. It ends as accepted only when the program was installed.
class MainDialog : public TCtrDlg {
public:
    MainDialog(const SetupScript& script, QWidget* parent);

    Installed Result() const { return Result_; }

private:
    void CmOk();

    const SetupScript& Script;
    Installed Result_ = Installed::No;
    QLineEdit* Directory = nullptr;
};

#pragma once

#include "setup/windows/CtrDlg.h"

class QLineEdit;
class SetupScript;

// Asks for the directory and installs into it. It ends as accepted only when the installation succeeded.
class MainDialog : public TCtrDlg {
public:
    MainDialog(const SetupScript& script, QWidget* parent);

private:
    void CmOk();

    const SetupScript& Script;
    QLineEdit* Directory = nullptr;
};

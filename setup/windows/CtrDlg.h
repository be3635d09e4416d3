#pragma once

#include <QDialog>

// A dialog that comes up centred over its parent, or on the screen when it would not fit there.
class TCtrDlg : public QDialog {
public:
    using QDialog::QDialog;

protected:
    void showEvent(QShowEvent* event) override;
};

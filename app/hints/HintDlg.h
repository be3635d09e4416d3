#pragma once

#include <QDialog>

class TSysPrefs;
struct HintContent;

// One hint. However it is closed, it stores whether the user wants more of them.
class THintDlg : public QDialog {
public:
    THintDlg(QWidget* parent, TSysPrefs& settings, const HintContent& hint);

private:
    void CmDetails();

    const HintContent& Content;
};

#pragma once

#include "platform/os/File.h"

#include <QDialog>

#include <memory>

class TSysPrefs;
namespace Ui {
class WelcomeDlg;
}

// Asks what a run of the program begins with. exec() gives a Choice, or Rejected.
class TWelcomeDlg : public QDialog {
public:
    enum Choice { CreateNew = 100, OpenExisting, Reopen };

    // `lastFile` is empty when there is none.
    TWelcomeDlg(QWidget* parent, TSysPrefs& settings, const Path& lastFile);
    ~TWelcomeDlg() override;

private:
    void OfferLastFile(const Path& lastFile);
    Choice Chosen() const;
    void CmOk();

    TSysPrefs& Settings;
    std::unique_ptr<Ui::WelcomeDlg> Form;
};

#pragma once

#include "setup/steps/CopyProgress.h"
#include "setup/windows/CtrDlg.h"

class QLabel;
class QProgressBar;

// The file being worked on and a percentage bar, up for as long as files are copied.
class TStatDlg : public TCtrDlg, public CopyProgress {
public:
    explicit TStatDlg(QWidget* parent);

    void BeginFile(const std::string& description, int percent) override;
    void EndCopying() override;

private:
    void EvProgress(int percent);
    void PaintNow();

    QLabel* Description = nullptr;
    QProgressBar* Bar = nullptr;
};

#pragma once

#include "platform/ui/ModalCover.h"

#include <memory>

class PreviewPages;
class TPrinter;
class TPrintout;

namespace Ui {
class PreviewWindow;
}

// Shows a printout page by page over all of its parent's window but the menu bar. The printout is ended when the
// preview closes, and can then be printed.
class PreviewWindow : public ModalCover {
public:
    // What Exec() answers.
    enum Result { Done = 0, PrintRequested = 1, MainWindowClosed = WindowClosed };

    PreviewWindow(QWidget* parent, TPrinter& printer, TPrintout& printout);
    ~PreviewWindow() override;

    void done(int result) override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void SetupBar();
    QWidget* MenuBar() const;
    void CoverParent();
    // From `fromPage`, or from as near to it as leaves no pane empty.
    void ShowPages(int fromPage);
    void UpdatePageText(int toPage);

    std::unique_ptr<Ui::PreviewWindow> Form;
    TPrintout& Printout;
    PreviewPages* Pages;
    int FromPage = 1;
};

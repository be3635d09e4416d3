#pragma once

#include "platform/ui/HelpFile.h"

#include <QWidget>

#include <memory>
#include <vector>

namespace Ui {
class HelpViewer;
}

// The window that shows the help, a page at a time. It belongs to no other window, so that it outlives the dialog that
// asked for it, and no modal dialog locks it.
class HelpViewer : public QWidget {
public:
    explicit HelpViewer(HelpFile file);
    ~HelpViewer() override;

    // Also brings the window to the front.
    void ShowTopic(HelpTopic topic);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    struct Visit {
        HelpTopic Topic;
        int ScrollPosition = 0;
    };

    void GoTo(HelpTopic topic);
    void GoBack();
    void FollowLink(const QUrl& link);
    void ShowLatestVisit();
    void JoinModalWindow();

    std::unique_ptr<Ui::HelpViewer> Form;
    HelpFile Pages;
    std::vector<Visit> History; // Ends with the page shown.
};

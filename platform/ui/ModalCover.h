#pragma once

#include <QPointer>
#include <QWidget>

#include <vector>

class QEventLoop;

// A part of a window that holds the window as a modal dialog would, while lying inside it, where every desktop shows
// it, Wayland too. While it runs, the rest of the window is unavailable, and its menus show that; the keyboard stays in
// the cover. Closing the window ends the cover with WindowClosed, and leaves the window open: its owner closes it once
// the cover is gone.
class ModalCover : public QWidget {
public:
    static constexpr int WindowClosed = -1;

    explicit ModalCover(QWidget& window);
    ~ModalCover() override;

    // Shows the cover and returns what done() was given.
    int Exec();
    virtual void done(int result);

    // The innermost cover that runs and has not been given its result, or null.
    static ModalCover* Running();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    // Esc ends the cover as it cancels a dialog. No key goes on to the window behind.
    void keyPressEvent(QKeyEvent* event) override;

private:
    void DisableTheRest();
    void EnableTheRest();

    QEventLoop* Loop = nullptr;
    int Result = 0;
    std::vector<QPointer<QWidget>> Disabled;
    QPointer<ModalCover> Outer;
};

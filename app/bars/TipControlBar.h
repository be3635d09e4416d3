#pragma once

#include <QPointer>
#include <QToolBar>

class BalloonWindow;
class TipStatusBar;

// A fixed tool bar that explains the button under the pointer, in the status bar and in a balloon. Each of its actions
// carries its Command as data().
class TipControlBar : public QToolBar {
    Q_OBJECT

public:
    TipControlBar(TipStatusBar& statusBar, BalloonWindow& balloon, QWidget* parent);

    bool BalloonEnabled = true;

protected:
    void actionEvent(QActionEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Watch(QWidget& widget);
    QAction* ButtonAt(const QMouseEvent& event) const;
    void EvMouseMove(const QMouseEvent& event);
    void EvLButtonDown(const QMouseEvent& event);
    void Hover(QAction* button);

    TipStatusBar& StatusBar;
    BalloonWindow& Balloon;
    QPointer<QAction> Hovered;
};

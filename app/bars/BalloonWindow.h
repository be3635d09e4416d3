#pragma once

#include <QTimer>
#include <QWidget>

// The small yellow balloon that names the tool-bar button under the pointer. All the bars share one.
class BalloonWindow : public QWidget {
    Q_OBJECT

public:
    explicit BalloonWindow(QWidget* parent);

    // Hides the balloon and, unless `text` is empty, shows it again after a short delay.
    void SetText(const QString& text);
    const QString& Text() const { return Text_; }
    // Cuts that delay short.
    void ShowNow();

protected:
    // A menu or a drop-down that opens hides the balloon.
    bool eventFilter(QObject* watched, QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void PlaceNearCursor();

    QString Text_;
    QTimer Delay;
};

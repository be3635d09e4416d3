#pragma once

#include <QWidget>

// The background that covers the screen with the tiled logo while the installer runs.
class TSetupWin : public QWidget {
public:
    TSetupWin();

    void CoverScreen();

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QPixmap Logo;
};

#include "setup/windows/SetupWin.h"

#include "platform/ui/Pictures.h"

#include <QPainter>
#include <QScreen>

TSetupWin::TSetupWin()
    : Logo(LoadPixmap(Picture::SetupLogo, devicePixelRatio()))
{
    setWindowTitle("Brightfold Setup");
}

void TSetupWin::CoverScreen()
{
    // The desktop maximizes in its own time, and the dialog is centred over this window before then.
    setGeometry(screen()->availableGeometry());
    showMaximized();
}

void TSetupWin::paintEvent(QPaintEvent*)
{
    QPainter(this).drawTiledPixmap(rect(), Logo);
}

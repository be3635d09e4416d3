#include "setup/SingleInstance.h"

#include <QApplication>
#include <QLocalSocket>
#include <QStandardPaths>
#include <QWidget>

namespace {

constexpr int AnswerTimeoutMs = 2000;

bool Knock(const QString& socketPath)
{
    QLocalSocket socket;
    socket.connectToServer(socketPath);
    return socket.waitForConnected(AnswerTimeoutMs);
}

// The windows beneath it first, so that it ends up on top.
void BringToFront(QWidget& window)
{
    if (QWidget* parent = window.parentWidget())
        BringToFront(*parent->window());
    window.setWindowState(window.windowState() & ~Qt::WindowMinimized);
    window.raise();
    window.activateWindow();
}

} // namespace

bool SingleInstance::Claim()
{
    // Qt names no such directory unless it is the user's own and closed to everyone else.
    const QString directory = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    if (directory.isEmpty())
        return true;
    const QString socketPath = directory + "/dayloom-setup";
    if (Knock(socketPath))
        return false;

    QObject::connect(&Server, &QLocalServer::newConnection, [this] {
        while (QLocalSocket* caller = Server.nextPendingConnection())
            caller->deleteLater();
        // For as long as it runs, the installer shows a dialog or a box.
        if (QWidget* frontmost = QApplication::activeModalWidget())
            BringToFront(*frontmost);
    });
    // An installer that was killed leaves its socket behind. One that cannot listen still installs.
    QLocalServer::removeServer(socketPath);
    Server.setSocketOptions(QLocalServer::UserAccessOption);
    Server.listen(socketPath);
    return true;
}

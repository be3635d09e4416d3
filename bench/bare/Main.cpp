// The least that a Qt program with a window can be: the yardstick for Dayloom's start.

#include <QApplication>
#include <QLabel>
#include <QScreen>

int main(int argc, char** argv)
{
    const QApplication application(argc, argv);
    QLabel window("A bare window");
    window.resize(window.screen()->availableSize() * 0.9);
    window.show();
    return QApplication::exec();
}

#include "platform/ui/TitleBars.h"

#include "platform/ui/Placement.h"

#include <QApplication>
#include <QWidget>
#include <QWindow>

namespace {

class TitleBarRedraw : public QObject {
public:
    explicit TitleBarRedraw(QObject& application)
        : QObject(&application)
    {
        application.installEventFilter(this);
    }

protected:
    // The keyboard comes to a window or leaves it. A pop-up takes it from its window and gives it back, which only the
    // window itself hears of, not its widgets.
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if ((event->type() != QEvent::FocusIn && event->type() != QEvent::FocusOut) || !watched->isWindowType())
            return false;
        for (QWidget* window : QApplication::topLevelWidgets()) {
            if (window->windowHandle() == watched && window->isVisible())
                window->update();
        }
        return false;
    }
};

} // namespace

void RedrawTitleBarsWithTheKeyboard()
{
    // Only on a desktop that does not say where windows are, Wayland, does the program draw the bars.
    if (!KnowsWindowPlaces())
        new TitleBarRedraw(*qApp);
}

/*
 * Moves the painting of a scroll area's ground from the viewport to a filter on the area itself,
 * which fills only the inside of the frame.
 */
#include "platform/ui/ScrollFrame.h"

#include <QAbstractScrollArea>
#include <QPaintEvent>
#include <QPainter>

namespace {

class GroundInsideFrame : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Paint) {
            auto& area = static_cast<QAbstractScrollArea&>(*watched);
            QPainter(&area).fillRect(area.contentsRect(),
                                     area.viewport()->palette().brush(area.viewport()->backgroundRole()));
        }
        // The event goes on, so the area still does its own painting after the ground.
        return false;
    }
};

} // namespace

void KeepFrameWhole(QAbstractScrollArea& area)
{
    area.viewport()->setAutoFillBackground(false);
    area.installEventFilter(new GroundInsideFrame(&area));
}

/*
 * Swallows the timer events that Qt delivers and sends its own on demand, so that timers run only
 * when Fire is called. Fire marks the event it is about to send in LetThrough, and the filter
 * passes just that one.
 */
#include "tests/app/random/SteppedTimers.h"

#include <QAbstractEventDispatcher>
#include <QCoreApplication>
#include <QPointer>

namespace {

std::vector<int> TimersOf(QObject* owner)
{
    std::vector<int> ids;
    for (const auto& timer : QAbstractEventDispatcher::instance()->registeredTimers(owner))
        ids.push_back(timer.timerId);
    // Fire looks ids up with a binary search, which needs them sorted.
    std::ranges::sort(ids);
    return ids;
}

} // namespace

SteppedTimers::SteppedTimers()
{
    qApp->installEventFilter(this);
}

void SteppedTimers::Fire(QObject& window)
{
    std::vector<std::pair<QPointer<QObject>, int>> running;
    for (QObject* owner : window.findChildren<QObject*>() + QAbstractEventDispatcher::instance()->children()) {
        for (const int id : TimersOf(owner))
            running.emplace_back(owner, id);
    }

    // One timer's work may stop another, or delete its owner.
    for (const auto& [owner, id] : running) {
        if (owner && std::ranges::binary_search(TimersOf(owner), id)) {
            QTimerEvent event(id);
            LetThrough = &event;
            QCoreApplication::sendEvent(owner, &event);
        }
    }
}

bool SteppedTimers::eventFilter(QObject*, QEvent* event)
{
    // The first timer event uses up the mark, so real timers stay held back even in a loop that
    // the handler runs.
    return event->type() == QEvent::Timer && event != std::exchange(LetThrough, nullptr);
}

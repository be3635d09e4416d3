#pragma once

#include "views/core/CView.h"

class QScrollBar;

// A view whose rows scroll under fixed headings. The scroll position is the index of the rect shown first; it is kept
// from one layout to the next while the view shows the same days, and a view that moves to other days shows them from
// the top.
class TScrollView : public TCView {
public:
    static constexpr int ScrollBarWidth = 16;

    explicit TScrollView(TCalendarContainer& container);

    TRect ClientRect() const override;
    QScrollBar& ScrollBar() const { return *Bar; }

protected:
    // Says that the rows scroll between the top and the bottom of what is still free on the page.
    void BeginRows(const RectBuilder& page);
    void LaidOut() override;
    void ScrollIntoView(const TCalRectBase& rect) override;
    bool KeyDown(int key) override;

    void resizeEvent(QResizeEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;

private:
    void UpdateScrollRange();
    void EvVScroll(int position);
    int PageStep(int position, int direction) const;

    QScrollBar* Bar;
    DayNumber ScrolledFrom = NoDate; // The first day shown when the position was set.
};

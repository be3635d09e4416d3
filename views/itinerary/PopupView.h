#pragma once

#include "views/core/ScrollView.h"

// The zoomed day: a small window of its own with the agenda of the container's current date.
class TPopupView : public TScrollView {
public:
    // It covers `zoomed` and keeps above and left of the far corner of `bounds`. Both are in screen coordinates.
    TPopupView(TCalendarContainer& container, const TRect& zoomed, const TRect& bounds);

    void BuildRects(Canvas& canvas, const TFontSet& fonts, TRect area, RectArray& rects) override;

protected:
    void ZoomSelected() override { EditSelectedRow(); }
    bool KeyDown(int key) override;

    void closeEvent(QCloseEvent* event) override;

private:
    const TBalloonHelp ItemBalloon{TextId::ItemTip};
    QMenu* ItemMenu;
};

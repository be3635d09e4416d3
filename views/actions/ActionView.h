#pragma once

#include "views/core/ScrollView.h"

// The action list: every action item that the filter tree lets through, whatever its dates.
class TActionView : public TScrollView {
public:
    explicit TActionView(TCalendarContainer& container);

    void BuildRects(Canvas& canvas, const TFontSet& fonts, TRect area, RectArray& rects) override;

protected:
    void ZoomSelected() override { EditSelectedRow(); }

private:
    std::vector<TSortedActions> GatherActions() const;

    const TBalloonHelp ItemBalloon{TextId::ItemTip};
    QMenu* ItemMenu;
};

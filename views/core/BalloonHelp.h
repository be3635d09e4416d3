#pragma once

#include "platform/ui/Canvas.h"
#include "resources/Texts.h"

// The yellow tip that tells what the mouse does on a selected item. It is drawn on the view itself.
class TBalloonHelp {
public:
    explicit TBalloonHelp(TextId text)
        : Text(LoadText(text))
    {
    }

    // On the side of `item` where `client` has the most room.
    void DrawItemTip(Canvas& canvas, const TRect& client, const TRect& item, const Font& font) const;

private:
    std::string_view Text;
};

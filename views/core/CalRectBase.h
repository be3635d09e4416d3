#pragma once

#include "platform/ui/Canvas.h"
#include "store/schedule/VitalTaskInfo.h"
#include "views/settings/FontSet.h"
#include "views/settings/ViewPrefs.h"

#include <span>

class QMenu;
class RectBuilder;
class TBalloonHelp;
class TCalendarContainer;

// A smaller kind is painted first and hit first.
enum class RectKind {
    Plain = 1,
    TaskRow,
    ColumnHeader,
    ItineraryPhase,
    Date,
    GridRow,
    PhaseBar,
    TimeRuler,
    StaticText,
    GridLegend,
};

// What a rect offers while it is selected. The view owns both.
struct RectActions {
    const TBalloonHelp* Balloon = nullptr;
    QMenu* PopupMenu = nullptr;
};

// A piece of a view's layout that draws itself and knows what it stands for.
//
// The constructor of every rect takes the builder and the area first. A rect that decides its own height sets Bottom
// there. A rect names its task by key, since the summaries may change before it is painted.
class TCalRectBase : public TRect {
public:
    TCalRectBase(const RectBuilder& page, const TRect& area, RectActions actions = {});
    virtual ~TCalRectBase() = default;

    virtual RectKind Kind() const { return RectKind::Plain; }
    // A row scrolls on the screen and moves from page to page on paper. Every other rect stays where it is.
    virtual bool IsScrollRow() const { return false; }
    // A row that heads the rows below it, and so goes to the next page with the first of them.
    virtual bool HeadsRows() const { return false; }
    virtual void Paint(Canvas&) const {}
    // A fixed rect that holds more than one page has room for, as a legend may, shows a part of it on each page: so
    // many parts, and the one that a page shows, from 0. Every other rect paints the same on every page.
    virtual int PartCount() const { return 1; }
    virtual void PaintPart(Canvas& canvas, int /*part*/) const { Paint(canvas); }
    virtual RecordId TaskId() const { return NoRecord; }
    virtual FileId FileIndex() const { return OwnFile; }
    virtual DayNumber Date() const { return NoDate; }
    // Whether a right-click at `point` on this rect, while it is selected, acts on what is selected in it: a range
    // dragged on a strip holds only its own columns.
    virtual bool HoldsSelectionAt(TPoint) const { return true; }

    const TBalloonHelp* const Balloon;
    QMenu* const PopupMenu;
    bool IsSelected = false;

protected:
    enum class LabelSide { Left, Right };

    const TViewPrefs& Prefs() const;
    Color GetColor(ColorRole role) const { return Prefs().GetColor(role); }
    Pen GetPen(ColorRole role) const { return {GetColor(role)}; }
    // The highlight while the rect is selected, and `normal` otherwise.
    Color Ground(Color normal) const { return IsSelected ? Prefs().GetHighlight() : normal; }
    // What a rect that is filled with the Background shows behind its texts.
    Color OwnGround() const { return Ground(GetColor(ColorRole::Background)); }
    Color InkOn(Color ground) const { return Prefs().InkOn(ground); }
    int FontHeight(FontRole font) const { return Fonts.FontHeight(font); }
    // Between a text and the line or mark beside it.
    int TextGap() const { return Fonts.Scaled(2); }
    // A text and the width that it has.
    struct Fitting {
        std::string_view Text;
        int Width;
    };
    // The font of a label, or the smaller one of an entry where any of the texts would be cut, so that the labels of
    // one line all take the same font.
    FontRole FontToFit(std::span<const Fitting> texts) const;
    // In the Text colour where it can be read on `ground`, which is what lies behind the text where it is drawn.
    // Returns the height of the text.
    int DrawRectText(Canvas& canvas, std::string_view text, const TRect& area, FontRole font, Color ground,
                     TextFormat format = {}) const;
    // One line beside `marks` and as high, on a ground of its own so that no grid line runs through it.
    void DrawLabel(Canvas& canvas, std::string_view text, const TRect& marks, LabelSide side, FontRole font,
                   Color ground) const;

    const TCalendarContainer& Container;
    const TFontSet& Fonts;
};

// A rect that stands for one task, and selects it when it is clicked.
class TaskRect : public TCalRectBase {
public:
    TaskRect(const RectBuilder& page, const TRect& area, RectActions actions, TaskKey key);

    RectKind Kind() const override { return RectKind::TaskRow; }
    bool IsScrollRow() const override { return true; }
    RecordId TaskId() const override { return Key.Id; }
    FileId FileIndex() const override { return Key.File; }

protected:
    // Null when the task has gone since the layout.
    const TVitalTaskInfo* FindTask() const;

private:
    TaskKey Key;
};

// The palette colour that an event or a phase was given.
Color TaskColor(const TVitalTaskInfo& task);

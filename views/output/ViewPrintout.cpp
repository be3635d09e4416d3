/*
 * Lays the current view out in one long column at printer resolution, has Paginate deal it out to
 * pages, and paints any one of them on demand. BeginPrinting must run before PrintPage, which
 * draws from the stored layout. Each piece of a page is painted through a PageWindow, which shifts
 * and clips the layout so that the rects can keep their layout coordinates.
 */
#include "views/output/ViewPrintout.h"

#include "platform/ui/PainterCanvas.h"
#include "views/core/CView.h"
#include "views/core/CalendarContainer.h"

#include <QPainter>

namespace {

// A canvas on which the part of the layout from `layoutTop` down appears in `window`, and nothing else does.
class PageWindow : public PainterCanvas {
public:
    PageWindow(QPainter& painter, const TRect& window, int layoutTop)
        : PainterCanvas(painter, window.Moved(0, layoutTop - window.Top))
        , Target(painter)
    {
        Target.save();
        Target.setClipRect(ToQRect(window), Qt::IntersectClip);
        Target.translate(0, window.Top - layoutTop);
    }
    ~PageWindow() override { Target.restore(); }

private:
    QPainter& Target;
};

} // namespace

ViewPrintout::ViewPrintout(const TCalendarContainer& container)
    : Container(container)
{
}

void ViewPrintout::BeginPrinting(const Paper& paper)
{
    EndPrinting();
    PrintFonts.Create(Container.Prefs().GetFaceName(), PrinterPixelsPerInch);
    PrintBand = Container.GetPrintableRect(paper.Size, {PrinterPixelsPerInch, PrinterPixelsPerInch})
                    .Intersection(paper.Printable);
    // Where the wanted margins and the printable area have nothing in common, the whole printable
    // area is used.
    if (PrintBand.IsEmpty())
        PrintBand = paper.Printable;

    Canvas measuring;
    if (TCView* view = Container.View())
        view->BuildRects(measuring, PrintFonts, PrintBand, PrintRects);
    Pages = Paginate(PrintRects, PrintBand);
}

void ViewPrintout::PrintPage(QPainter& painter, int page) const
{
    if (!HasPage(page))
        return;

    // Pages are numbered from 1, the vector from 0.
    const PrintedPage& content = Pages[page - 1];
    if (content.HasFixedRects) {
        PageWindow band(painter, PrintBand, PrintBand.Top);
        for (const auto& rect : PrintRects) {
            if (!rect->IsScrollRow())
                rect->PaintPart(band, content.Part);
        }
    }
    TRect rowArea = content.RowArea;
    if (content.Heading) {
        const TRect headingArea = rowArea.WithHeight(content.Heading->Height());
        // The heading has a window of its own, since in the layout it may lie far above the rows
        // that it is repeated for.
        PageWindow heading(painter, headingArea, content.Heading->Top);
        content.Heading->Paint(heading);
        rowArea.Top = headingArea.Bottom;
    }
    if (!content.Rows.empty()) {
        // The first row's layout position is mapped to the top of what the heading left over; the
        // other rows keep their distances from it.
        PageWindow rows(painter, rowArea, content.Rows.front()->Top);
        for (const TCalRectBase* row : content.Rows)
            row->Paint(rows);
    }
}

void ViewPrintout::EndPrinting()
{
    // The pages hold bare pointers into PrintRects, so the two are always cleared together.
    Pages.clear();
    PrintRects.Clear();
}

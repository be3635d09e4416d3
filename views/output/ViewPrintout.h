#pragma once

#include "platform/ui/Printout.h"
#include "views/output/Pagination.h"

// The container's current view on paper: its titles and headings on every page, and its rows spread over them. It has a
// layout of its own, so the screen's is neither needed nor touched.
class ViewPrintout : public TPrintout {
public:
    explicit ViewPrintout(const TCalendarContainer& container);

    void BeginPrinting(const Paper& paper) override;
    int PageCount() const override { return static_cast<int>(Pages.size()); }
    void PrintPage(QPainter& painter, int page) const override;
    void EndPrinting() override;

private:
    const TCalendarContainer& Container;
    TFontSet PrintFonts;
    RectArray PrintRects;
    TRect PrintBand;
    std::vector<PrintedPage> Pages;
};

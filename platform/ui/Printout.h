#pragma once

#include "platform/ui/Geometry.h"

class QPainter;

constexpr int PrinterPixelsPerInch = 300;

// A sheet, in printer pixels from its top left corner.
struct Paper {
    TSize Size;
    TRect Printable; // What the printer and the page setup allow.
};

// A document to print or preview. It has its pages from BeginPrinting to EndPrinting, and may then be begun again.
class TPrintout {
public:
    static constexpr const char* Title = "Dayloom Print";

    virtual ~TPrintout() = default;

    virtual void BeginPrinting(const Paper& paper) = 0;
    virtual int PageCount() const = 0;
    // Pages count from 1, and may be printed in any order.
    bool HasPage(int page) const { return page >= 1 && page <= PageCount(); }
    // In the coordinates of the paper. A page that it does not have stays blank.
    virtual void PrintPage(QPainter& painter, int page) const = 0;
    virtual void EndPrinting() = 0;
};

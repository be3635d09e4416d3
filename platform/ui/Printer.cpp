/*
 * Takes a print job from the dialog to a printer or a PDF file, on a QPrinter that is made at
 * first use and then kept with its page setup. Print asks the user, opens the printout, lets
 * RunJob choose and draw the pages, closes the printout and reports a failure. Both destinations
 * share PrintPages, which counts in PrinterPixelsPerInch, and the result travels back as an
 * Outcome.
 */
#include "platform/ui/Printer.h"

#include "platform/os/FileReplacement.h"
#include "platform/ui/Desktop.h"
#include "platform/ui/TextConversion.h"
#include "platform/ui/WaitCursor.h"

#include <QBuffer>
#include <QLibrary>
#include <QPainter>
#include <QPdfWriter>
#include <QPrinter>
#include <QPrinterInfo>

namespace {

enum class Outcome { Printed, NoSuchPages, NotStarted, NotFinished, NotSaved };

// The pages in the order in which they are to come out.
std::vector<int> ChosenPages(const QPrinter& printer, const TPrintout& printout)
{
    // Empty ranges stand for all pages. Pages past the end drop out: 2-9 of a printout of three
    // pages gives 2 and 3, and 5-6 gives none, which RunJob reports as NoSuchPages.
    const QPageRanges ranges = printer.printRange() == QPrinter::PageRange ? printer.pageRanges() : QPageRanges();
    std::vector<int> once;
    for (int page = 1; printout.HasPage(page); ++page) {
        if (ranges.isEmpty() || ranges.contains(page))
            once.push_back(page);
    }

    std::vector<int> pages;
    // A printer that makes the copies itself gets each page once; otherwise the pages are repeated
    // here.
    const int copies = printer.supportsMultipleCopies() ? 1 : printer.copyCount();
    for (int copy = 0; copy < copies; ++copy)
        pages.insert(pages.end(), once.begin(), once.end());
    // Two copies of pages 1 and 2 stand as 1, 2, 1, 2. Sorting makes that 1, 1, 2, 2, and the
    // reversal below 2, 2, 1, 1.
    if (!printer.collateCopies())
        std::ranges::sort(pages);
    if (printer.pageOrder() == QPrinter::LastPageFirst)
        std::ranges::reverse(pages);
    return pages;
}

Outcome PrintPages(QPagedPaintDevice& device, const TPrintout& printout, const std::vector<int>& pages)
{
    QPainter painter;
    if (!painter.begin(&device))
        return Outcome::NotStarted;

    // The device counts from the corner of its margins.
    painter.translate(-device.pageLayout().paintRectPixels(PrinterPixelsPerInch).topLeft());
    for (size_t sheet = 0; sheet < pages.size(); ++sheet) {
        // Beginning the painter has already opened the first sheet, so a new one is asked for only
        // between pages.
        if (sheet > 0 && !device.newPage())
            return Outcome::NotFinished;
        printout.PrintPage(painter, pages[sheet]);
    }
    return painter.end() ? Outcome::Printed : Outcome::NotFinished;
}

// QPrinter would empty the file first and overlook a failed write.
Outcome PrintToFile(const QPrinter& printer, const TPrintout& printout, const std::vector<int>& pages)
{
    QBuffer pdf;
    pdf.open(QIODevice::WriteOnly);
    QPdfWriter writer(&pdf);
    writer.setTitle(TPrintout::Title);
    writer.setResolution(PrinterPixelsPerInch);
    const QPageLayout layout = printer.pageLayout();
    writer.setPageLayout({layout.pageSize(), layout.orientation(), layout.margins(), layout.units()});

    // The PDF is complete in memory before the chosen file is touched, so a failure while drawing
    // leaves an existing file as it was.
    if (const Outcome outcome = PrintPages(writer, printout, pages); outcome != Outcome::Printed)
        return outcome;
    return ReplaceFile(ToPath(printer.outputFileName()), pdf.data().toStdString()) ? Outcome::Printed
                                                                                   : Outcome::NotSaved;
}

// Qt hands the finished job to CUPS and never looks at the answer, so ask the library that it has loaded for that.
bool WasJobRefused()
{
    constexpr int libraryVersion = 2;
    constexpr int firstErrorStatus = 0x0400;
    const auto lastStatus = reinterpret_cast<int (*)()>(QLibrary::resolve("cups", libraryVersion, "cupsLastError"));
    // Without the library or its function there is no answer to ask for, and the job counts as
    // accepted.
    return lastStatus && lastStatus() >= firstErrorStatus;
}

Outcome RunJob(QPrinter& printer, const TPrintout& printout)
{
    const WaitCursor wait;
    const std::vector<int> pages = ChosenPages(printer, printout);
    if (pages.empty())
        return Outcome::NoSuchPages;
    if (!printer.outputFileName().isEmpty())
        return PrintToFile(printer, printout, pages);

    // This must come before painting begins, and it must match the unit in which PrintPages works
    // out the margins.
    printer.setResolution(PrinterPixelsPerInch);
    const Outcome outcome = PrintPages(printer, printout, pages);
    return outcome == Outcome::Printed && WasJobRefused() ? Outcome::NotStarted : outcome;
}

const char* FailureText(Outcome outcome)
{
    switch (outcome) {
    case Outcome::NoSuchPages:
        return "Nothing was printed, because the printout ends before the chosen pages.";
    case Outcome::NotStarted:
        return "Unable to start the print job.";
    case Outcome::NotSaved:
        return OutputFileError;
    default:
        return "Unable to finish the print job.";
    }
}

} // namespace

TPrinter::TPrinter() = default;
TPrinter::~TPrinter() = default;

QPrinter& TPrinter::Device()
{
    if (!Device_) {
        Device_ = std::make_unique<QPrinter>();
        Device_->setDocName(TPrintout::Title);
        // Until the user chooses, the paper is the one that the printer takes by default, not Qt's.
        if (const QPageSize paper = QPrinterInfo(*Device_).defaultPageSize(); paper.isValid())
            Device_->setPageSize(paper);
    }
    return *Device_;
}

Paper TPrinter::GetPaper()
{
    const QPageLayout layout = Device().pageLayout();
    const QRect sheet = layout.fullRectPixels(PrinterPixelsPerInch);
    // The sheet is measured whole and the printable part from the sheet's corner: Letter paper,
    // 8.5 by 11 inches, gives 2550 by 3300 pixels at 300 per inch.
    return {{sheet.width(), sheet.height()}, ToTRect(layout.paintRectPixels(PrinterPixelsPerInch))};
}

void TPrinter::Setup(QWidget* parent)
{
    Desktop::Current().AskForPageSetup(parent, Device());
}

void TPrinter::Print(QWidget* parent, TPrintout& printout)
{
    // The last job's range says nothing about this one.
    Device().setPrintRange(QPrinter::AllPages);
    Device().setPageRanges({});
    if (!Desktop::Current().AskToPrint(parent, Device()))
        return;

    // The paper is read only after the dialog, which may have changed it. The pages exist from
    // here to EndPrinting, so RunJob has to lie between the two.
    printout.BeginPrinting(GetPaper());
    const Outcome outcome = RunJob(Device(), printout);
    printout.EndPrinting();
    if (outcome != Outcome::Printed)
        ShowMessage(parent, {"Error", FailureText(outcome)});
}

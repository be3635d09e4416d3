// The operations of TCalendarContainer by which a view or its tasks leave the screen.

#include "platform/os/FileReplacement.h"
#include "platform/ui/Clipboard.h"
#include "platform/ui/Desktop.h"
#include "platform/ui/MetafileCanvas.h"
#include "platform/ui/WaitCursor.h"
#include "views/core/CalendarContainer.h"
#include "views/output/TextExport.h"
#include "views/output/ViewDrawing.h"
#include "views/output/ViewPrintout.h"

namespace {

// Asks for a name, and only then makes the content.
void SaveAs(QWidget* owner, const FileRequest& request, const std::function<std::string()>& content)
{
    // The wait cursor and the content both belong to this step, so neither comes into play until
    // the dialog has closed with a name.
    const auto write = [&](const Path& path) {
        const WaitCursor wait;
        return ReplaceFile(path, content());
    };
    // A cancelled dialog gives no path, and then nothing is written and no error is shown. The
    // message appears only when the replacement fails.
    if (const std::optional<Path> path = AskForFile(owner, request); path && !write(*path))
        ShowMessage(owner, {"Error", OutputFileError});
}

} // namespace

std::unique_ptr<TPrintout> TCalendarContainer::GetPrintout() const
{
    return View_ ? std::make_unique<ViewPrintout>(*this) : nullptr;
}

void TCalendarContainer::CopyToClipboard() const
{
    if (!View_)
        return;
    const WaitCursor wait;
    PutOnClipboard(ViewDrawing(*View_));
}

void TCalendarContainer::CopyToMetafile()
{
    // The drawing needs a view, so without one the user is not even asked for a name.
    if (View_)
        SaveAs(this, {FileRequest::Purpose::Save, "Save View As Metafile", "Windows MetaFile", "WMF"},
               [this] { return MetafileCanvas::RenderMetafile(ViewDrawing(*View_), MapMode::Text); });
}

void TCalendarContainer::CopyToTextFile()
{
    // The text is made from the container and not from a drawing of the view, so this needs no
    // check for a view.
    SaveAs(this, {FileRequest::Purpose::Save, "Save File As Text", "Comma Delimited Data", "CSV"},
           [this] { return CommaDelimitedText(*this); });
}

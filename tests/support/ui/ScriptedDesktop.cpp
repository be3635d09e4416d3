/*
 * Answers the program's questions from queues that a test fills beforehand. A question takes the
 * entry at the front of the queue of its kind; message boxes and file requests are also recorded
 * before they are answered. An empty queue fails the test but still gives an answer that cancels,
 * so the program under test can go on.
 */
#include "tests/support/ui/ScriptedDesktop.h"

#include "platform/ui/TextConversion.h"

#include <QPrinter>

#include <gtest/gtest.h>

namespace {

template<class Value>
Value TakeNext(std::deque<Value>& queue, const QString& question, Value fallback)
{
    if (queue.empty()) {
        ADD_FAILURE() << "Unexpected question: " << question.toStdString();
        return fallback;
    }
    Value next = queue.front();
    queue.pop_front();
    return next;
}

} // namespace

Answer ScriptedDesktop::ShowMessage(QWidget*, const MessageBox& box)
{
    Boxes.push_back(box);
    // A box with just an OK button asks nothing, so it uses up no queued answer.
    return box.Buttons == BoxButtons::Ok ? Answer::Ok : TakeNext(Answers, box.Text, Answer::Cancel);
}

std::optional<Path> ScriptedDesktop::AskForFile(QWidget*, const FileRequest& request)
{
    FileRequests.push_back(request);
    return TakeNext(Files, request.TypeName, {});
}

bool ScriptedDesktop::AskToPrint(QWidget* owner, QPrinter& printer)
{
    if (RealPrintDialogs)
        return Desktop::AskToPrint(owner, printer);
    const std::optional<PrintChoice> choice = TakeNext(PrintChoices, "Print", {});
    if (!choice)
        return false;
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(FromPath(choice->File));
    printer.setCopyCount(choice->Copies);
    // FromPage 0 leaves the printer's own range alone, and ToPage is then not read.
    if (choice->FromPage != 0) {
        printer.setPrintRange(QPrinter::PageRange);
        printer.setFromTo(choice->FromPage, choice->ToPage);
    }
    return true;
}

bool ScriptedDesktop::AskForPageSetup(QWidget* owner, QPrinter& printer)
{
    if (RealPrintDialogs)
        return Desktop::AskForPageSetup(owner, printer);
    const std::optional<QPageLayout> layout = TakeNext(PageSetups, "Page Setup", {});
    if (!layout)
        return false;
    printer.setOutputFormat(QPrinter::PdfFormat);
    return printer.setPageLayout(*layout);
}

std::vector<std::string> ScriptedDesktop::TakeTexts()
{
    std::vector<std::string> texts;
    // The exchange empties Boxes, so a second call in a row returns nothing.
    for (const MessageBox& box : std::exchange(Boxes, {}))
        texts.push_back(box.Text.toStdString());
    return texts;
}

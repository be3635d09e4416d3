#include "tests/support/ui/ScriptedDesktop.h"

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
    return box.Buttons == BoxButtons::Ok ? Answer::Ok : TakeNext(Answers, box.Text, Answer::Cancel);
}

std::optional<Path> ScriptedDesktop::AskForFile(QWidget*, const FileRequest& request)
{
    FileRequests.push_back(request);
    return TakeNext(Files, request.TypeName, {});
}

std::vector<std::string> ScriptedDesktop::TakeTexts()
{
    std::vector<std::string> texts;
    for (const MessageBox& box : std::exchange(Boxes, {}))
        texts.push_back(box.Text.toStdString());
    return texts;
}

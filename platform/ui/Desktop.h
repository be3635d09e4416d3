#pragma once

#include "platform/os/File.h"
#include "platform/os/Seam.h"
#include "resources/HelpTopics.h"
#include "resources/Texts.h"

#include <QString>

class QPrinter;
class QWidget;

constexpr const char* OutputFileError = "Unable to create output file.";

enum class BoxIcon { None, Information, Question, Warning, Stop };
enum class BoxButtons { Ok, YesNoCancel };
enum class Answer { Ok, Yes, No, Cancel };

struct MessageBox {
    QString Caption; // Empty for the program's name.
    QString Text;    // Always plain text.
    BoxIcon Icon = BoxIcon::None;
    BoxButtons Buttons = BoxButtons::Ok;
};

struct FileRequest {
    enum class Purpose { Open, Save };

    Purpose For = Purpose::Open;
    QString Title;     // Empty for the desktop's own.
    QString TypeName;  // "Calendar Files"
    QString Extension; // "DLM", matched without regard to case.
    bool AddsExtension = false;
    bool ConfirmsOverwrite = true;
};

// Everything that stops to ask or tell the user something outside the program's own windows.
class Desktop : public Seam<Desktop> {
public:
    virtual ~Desktop() = default;

    // Modal. The box comes in front of any dialog or menu that is open.
    virtual Answer ShowMessage(QWidget* owner, const MessageBox& box);
    // Nothing when the user cancels.
    virtual std::optional<Path> AskForFile(QWidget* owner, const FileRequest& request);
    // Both leave the user's choices in `printer`. False when the user cancels.
    virtual bool AskToPrint(QWidget* owner, QPrinter& printer);
    virtual bool AskForPageSetup(QWidget* owner, QPrinter& printer);
    virtual void Beep();
    virtual void ShowHelp(QWidget* owner, HelpTopic topic);
    virtual void QuitHelp();
};

Answer ShowMessage(QWidget* owner, const MessageBox& box);
// The box captioned "Error Message".
void ShowError(QWidget* owner, TextId error);
std::optional<Path> AskForFile(QWidget* owner, const FileRequest& request);
void Beep();
void ShowHelp(QWidget* owner, HelpTopic topic);
void QuitHelp();

#include "platform/ui/Desktop.h"

#include "platform/ui/HelpViewer.h"
#include "platform/ui/Modal.h"
#include "platform/ui/TextConversion.h"

#include <QApplication>
#include <QFileDialog>
#include <QMessageBox>
#include <QPageSetupDialog>
#include <QPointer>
#include <QPrintDialog>

namespace {

QMessageBox::Icon ToQtIcon(BoxIcon icon)
{
    switch (icon) {
    case BoxIcon::Information:
        return QMessageBox::Information;
    case BoxIcon::Question:
        return QMessageBox::Question;
    case BoxIcon::Warning:
        return QMessageBox::Warning;
    case BoxIcon::Stop:
        return QMessageBox::Critical;
    default:
        return QMessageBox::NoIcon;
    }
}

Answer ToAnswer(int button)
{
    switch (button) {
    case QMessageBox::Ok:
        return Answer::Ok;
    case QMessageBox::Yes:
        return Answer::Yes;
    case QMessageBox::No:
        return Answer::No;
    default:
        return Answer::Cancel;
    }
}

// An open menu or drop-down holds the mouse and the keyboard, which a box could then not get.
void ClosePopups()
{
    QWidget* popup = QApplication::activePopupWidget();
    while (popup && popup->close() && popup != QApplication::activePopupWidget())
        popup = QApplication::activePopupWidget();
}

QWidget* FrontmostOf(QWidget* owner)
{
    QWidget* modal = QApplication::activeModalWidget();
    return modal ? modal : owner;
}

QPointer<HelpViewer>& TheHelpViewer()
{
    static QPointer<HelpViewer> viewer;
    return viewer;
}

// Null, once the user has been told why, when the help file cannot be read.
HelpViewer* NewHelpViewer(QWidget* owner)
{
    const Path path = HelpFile::Location();
    std::optional<HelpFile> file = HelpFile::Load(path);
    if (!file) {
        const QString text = "The help file %1 is missing or cannot be read.  Installing Dayloom again restores it.";
        ShowMessage(owner, {"Dayloom Help", text.arg(FromPath(path)), BoxIcon::Warning});
        return nullptr;
    }
    auto* viewer = new HelpViewer(std::move(*file));
    QObject::connect(qApp, &QApplication::aboutToQuit, viewer, &QObject::deleteLater);
    return viewer;
}

} // namespace

Answer Desktop::ShowMessage(QWidget* owner, const MessageBox& box)
{
    ClosePopups();
    const bool asks = box.Buttons == BoxButtons::YesNoCancel;
    const auto buttons = asks ? QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel : QMessageBox::Ok;
    QMessageBox dialog(ToQtIcon(box.Icon), box.Caption, box.Text, buttons, FrontmostOf(owner));
    dialog.setTextFormat(Qt::PlainText);
    dialog.setDefaultButton(asks ? QMessageBox::Yes : QMessageBox::Ok);

    // The box must not ask for a click under an hourglass.
    QApplication::setOverrideCursor(Qt::ArrowCursor);
    const int button = RunModal(dialog);
    QApplication::restoreOverrideCursor();
    return ToAnswer(button);
}

std::optional<Path> Desktop::AskForFile(QWidget* owner, const FileRequest& request)
{
    const bool saves = request.For == FileRequest::Purpose::Save;
    QFileDialog dialog(FrontmostOf(owner), request.Title);
    dialog.setAcceptMode(saves ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    dialog.setFileMode(saves ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
    dialog.setOption(QFileDialog::DontConfirmOverwrite, !request.ConfirmsOverwrite);
    // Qt's own dialog matches a filter without regard to case; those of the desktops do not.
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setNameFilter(QString("%1 (*.%2)").arg(request.TypeName, request.Extension));
    if (request.AddsExtension)
        dialog.setDefaultSuffix(request.Extension);

    if (RunModal(dialog) != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return std::nullopt;
    return ToPath(dialog.selectedFiles().constFirst());
}

bool Desktop::AskToPrint(QWidget* owner, QPrinter& printer)
{
    QPrintDialog dialog(&printer, FrontmostOf(owner));
    // Qt 6.4 refuses whatever is typed as a list of pages. "Pages from ... to" works.
    for (const char* name : {"pagesRadioButton", "pagesLineEdit"}) {
        if (auto* part = dialog.findChild<QWidget*>(name))
            part->hide();
    }
    return RunModal(dialog) == QDialog::Accepted;
}

bool Desktop::AskForPageSetup(QWidget* owner, QPrinter& printer)
{
    QPageSetupDialog dialog(&printer, FrontmostOf(owner));
    return RunModal(dialog) == QDialog::Accepted;
}

void Desktop::Beep()
{
    QApplication::beep();
}

void Desktop::ShowHelp(QWidget* owner, HelpTopic topic)
{
    QPointer<HelpViewer>& viewer = TheHelpViewer();
    if (!viewer)
        viewer = NewHelpViewer(owner);
    if (viewer)
        viewer->ShowTopic(topic);
}

void Desktop::QuitHelp()
{
    delete TheHelpViewer();
}

Answer ShowMessage(QWidget* owner, const MessageBox& box)
{
    return Desktop::Current().ShowMessage(owner, box);
}

void ShowError(QWidget* owner, TextId error)
{
    ShowMessage(owner, {"Error Message", FromCalendarText(ErrorText(error)), BoxIcon::Warning});
}

std::optional<Path> AskForFile(QWidget* owner, const FileRequest& request)
{
    return Desktop::Current().AskForFile(owner, request);
}

void Beep()
{
    Desktop::Current().Beep();
}

void ShowHelp(QWidget* owner, HelpTopic topic)
{
    Desktop::Current().ShowHelp(owner, topic);
}

void QuitHelp()
{
    Desktop::Current().QuitHelp();
}

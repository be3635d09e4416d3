#include "platform/ui/Desktop.h"

#include "platform/ui/HelpViewer.h"
#include "platform/ui/Modal.h"
#include "platform/ui/TextConversion.h"

#include <QApplication>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QFileDialog>
#include <QGridLayout>
#include <QMessageBox>
#include <QPageLayout>
#include <QPageSetupDialog>
#include <QPointer>
#include <QPrintDialog>
#include <QPrinter>
#include <QRadioButton>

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

// Qt sizes a box for its text and leaves the caption to the desktop, which draws it in a bold font beside the icon and
// the buttons of the title bar. Beneath a short text, the caption would be cut short.
void MakeRoomForCaption(QMessageBox& box)
{
    constexpr int TitleBarParts = 8; // In lines of text: the icon, three buttons and the room between them.
    const QString caption = box.windowTitle().isEmpty() ? QApplication::applicationDisplayName() : box.windowTitle();
    QFont bold = box.font();
    bold.setBold(true);
    const QFontMetrics metrics(bold);
    const int width = metrics.horizontalAdvance(caption) + TitleBarParts * metrics.height();
    if (auto* grid = qobject_cast<QGridLayout*>(box.layout()))
        grid->addItem(new QSpacerItem(width, 0), grid->rowCount(), 0, 1, grid->columnCount());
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

// What Qt's page setup shows, which it hands to a print queue only where the queue takes its margins whole.
std::optional<QPageLayout> PaperShownIn(const QWidget& dialog)
{
    const auto* sizes = dialog.findChild<QComboBox*>("pageSizeCombo");
    const auto* units = dialog.findChild<QComboBox*>("unitCombo");
    const auto* landscape = dialog.findChild<QRadioButton*>("landscape");
    if (!sizes || !units || !landscape || !sizes->currentData().canConvert<QPageSize>()
        || !units->currentData().canConvert<QPageLayout::Unit>())
        return std::nullopt;
    const auto margin = [&](const char* name) {
        const auto* edge = dialog.findChild<QDoubleSpinBox*>(name);
        return edge ? edge->value() : 0.0;
    };
    return QPageLayout(sizes->currentData().value<QPageSize>(),
                       landscape->isChecked() ? QPageLayout::Landscape : QPageLayout::Portrait,
                       {margin("leftMargin"), margin("topMargin"), margin("rightMargin"), margin("bottomMargin")},
                       units->currentData().value<QPageLayout::Unit>());
}

// A list may hold several papers of one size, as "A4" and "A4 Small", or "Letter / ANSI A" and "Note". The paper of
// the same kind comes first, and then the first of the same size, so that a paper keeps its name from list to list.
int IndexOfPaper(const QComboBox& sizes, const QPageSize& paper)
{
    int sameSize = -1;
    for (int index = 0; index < sizes.count(); ++index) {
        const auto listed = qvariant_cast<QPageSize>(sizes.itemData(index));
        if (!listed.isEquivalentTo(paper))
            continue;
        if (listed.id() == paper.id() && (paper.id() != QPageSize::Custom || listed.name() == paper.name()))
            return index;
        if (sameSize < 0)
            sameSize = index;
    }
    return sameSize;
}

// Qt's page setup starts from the print queue's own paper and least margins, whatever the printer holds.
void ShowPaperIn(const QWidget& dialog, const QPageLayout& paper)
{
    if (auto* sizes = dialog.findChild<QComboBox*>("pageSizeCombo")) {
        if (const int index = IndexOfPaper(*sizes, paper.pageSize()); index >= 0)
            sizes->setCurrentIndex(index);
    }
    const auto* units = dialog.findChild<QComboBox*>("unitCombo");
    if (!units || !units->currentData().canConvert<QPageLayout::Unit>())
        return;
    const QMarginsF margins = paper.margins(units->currentData().value<QPageLayout::Unit>());
    const std::pair<const char*, qreal> edges[] = {{"leftMargin", margins.left()},
                                                   {"topMargin", margins.top()},
                                                   {"rightMargin", margins.right()},
                                                   {"bottomMargin", margins.bottom()}};
    for (const auto& [name, margin] : edges) {
        if (auto* edge = dialog.findChild<QDoubleSpinBox*>(name))
            edge->setValue(margin);
    }
}

// Margins below what the printer can reach become the least that it can.
void SetPaper(QPrinter& printer, const QPageLayout& paper)
{
    if (printer.setPageLayout(paper))
        return;
    printer.setPageSize(paper.pageSize());
    printer.setPageOrientation(paper.orientation());
    printer.setPageMargins(paper.margins(), paper.units());
}

// Qt's print dialog puts the default paper and the least margins of the chosen queue into its Properties, and from
// there into the printer, over the page setup. This shows the setup there instead, and tells whether the user then
// confirmed the Properties, whose paper is then the user's choice.
class PaperWatch : public QObject {
public:
    PaperWatch(QPrintDialog& dialog, const QPageLayout& setup)
        : Dialog(dialog)
        , Setup(setup)
    {
        qApp->installEventFilter(this);
    }

    // What the user confirmed in the Properties. Qt drops them, and that choice, when the user picks another queue.
    std::optional<QPageLayout> ChosenPaper() const { return Confirmed ? PaperShownIn(*Confirmed) : std::nullopt; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        auto* properties = qobject_cast<QDialog*>(watched);
        if (event->type() != QEvent::Show || !properties || !properties->inherits("QPrintPropertiesDialog")
            || !IsWithinDialog(*properties))
            return false;
        if (properties != Confirmed)
            ShowPaperIn(*properties, Setup);
        if (properties != Watched) {
            Watched = properties;
            connect(properties, &QDialog::accepted, this, [this, properties] { Confirmed = properties; });
        }
        return false;
    }

private:
    bool IsWithinDialog(const QObject& object) const
    {
        for (const QObject* parent = object.parent(); parent; parent = parent->parent()) {
            if (parent == &Dialog)
                return true;
        }
        return false;
    }

    const QPrintDialog& Dialog;
    const QPageLayout Setup;
    QPointer<QDialog> Watched;
    QPointer<QDialog> Confirmed;
};

} // namespace

Answer Desktop::ShowMessage(QWidget* owner, const MessageBox& box)
{
    ClosePopups();
    const bool asks = box.Buttons == BoxButtons::YesNoCancel;
    const auto buttons = asks ? QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel : QMessageBox::Ok;
    QMessageBox dialog(ToQtIcon(box.Icon), box.Caption, box.Text, buttons, FrontmostOf(owner));
    dialog.setTextFormat(Qt::PlainText);
    dialog.setDefaultButton(asks ? QMessageBox::Yes : QMessageBox::Ok);
    MakeRoomForCaption(dialog);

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
    const QPageLayout setup = printer.pageLayout();
    QPrintDialog dialog(&printer, FrontmostOf(owner));
    // Qt 6.4 refuses whatever is typed as a list of pages. "Pages from ... to" works.
    for (const char* name : {"pagesRadioButton", "pagesLineEdit"}) {
        if (auto* part = dialog.findChild<QWidget*>(name))
            part->hide();
    }
    const PaperWatch watch(dialog, setup);
    if (RunModal(dialog) != QDialog::Accepted)
        return false;
    SetPaper(printer, watch.ChosenPaper().value_or(setup));
    return true;
}

bool Desktop::AskForPageSetup(QWidget* owner, QPrinter& printer)
{
    QPageSetupDialog dialog(&printer, FrontmostOf(owner));
    ShowPaperIn(dialog, printer.pageLayout());
    if (RunModal(dialog) != QDialog::Accepted)
        return false;
    if (const std::optional<QPageLayout> chosen = PaperShownIn(dialog))
        SetPaper(printer, *chosen);
    return true;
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

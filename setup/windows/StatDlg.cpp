#include "setup/windows/StatDlg.h"

#include "platform/os/Strings.h"
#include "resources/forms/ui_SetupProgress.h"

#include <QDeadlineTimer>
#include <QThread>
#include <QWindow>

namespace {

constexpr std::chrono::milliseconds LongestWaitToAppear(500);

} // namespace

TStatDlg::TStatDlg(QWidget* parent)
    : TCtrDlg(parent, Qt::Dialog | Qt::FramelessWindowHint)
{
    Ui::SetupProgress form;
    form.setupUi(this);
    // It covers the dialog beneath it whole, not half of each button.
    form.frame->setMinimumSize(parent->frameSize());
    Description = form.description;
    Bar = form.bar;
}

void TStatDlg::BeginFile(const std::string& description, int percent)
{
    Description->setText(QString::fromStdString("Working on:" + description));
    EvProgress(percent);
    show();
    PaintNow();
}

void TStatDlg::EndCopying()
{
    hide();
}

void TStatDlg::EvProgress(int percent)
{
    Bar->setFormat(QString::fromStdString(Printf("%3d%%", percent)));
    Bar->setValue(percent);
}

// The copying keeps the event loop waiting, and a window cannot paint until the desktop has put it up.
void TStatDlg::PaintNow()
{
    const QDeadlineTimer deadline(LongestWaitToAppear);
    do {
        QThread::msleep(1);
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    } while (!windowHandle()->isExposed() && !deadline.hasExpired());
    repaint();
}

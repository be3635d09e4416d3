#include "app/bars/TipStatusBar.h"

#include "app/bars/BalloonWindow.h"
#include "app/bars/TimeGadget.h"
#include "platform/ui/TextConversion.h"
#include "resources/Texts.h"

#include <QMenu>
#include <QMouseEvent>

namespace {

constexpr int TextIndent = 4;

bool IsSubmenu(const QMenu& menu)
{
    return qobject_cast<const QMenu*>(menu.parent()) != nullptr;
}

} // namespace

std::string_view HintTextOf(const QAction* action)
{
    return action ? HintText(static_cast<Command>(action->data().toInt())) : std::string_view();
}

TipStatusBar::TipStatusBar(BalloonWindow& balloon, MessageTarget& clockTarget, QWidget* parent)
    : QStatusBar(parent)
    , Balloon(balloon)
    , TextField(new QLabel(this))
    , TimeField(new TTimeGadget(clockTarget, this))
{
    TextField->setObjectName("statusText");
    TextField->setTextFormat(Qt::PlainText);
    TextField->setIndent(TextIndent);
    // However long the text is, it does not widen the window.
    TextField->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    addWidget(TextField, 1);
    addPermanentWidget(TimeField);
}

void TipStatusBar::SetStatusText(const QString& text)
{
    // A line break in a file's name would make the bar taller.
    StatusText = QString(text).remove('\r').replace('\n', ' ');
    ShowFields();
}

void TipStatusBar::SetHintText(std::string_view text, bool balloonAllowed)
{
    const QString lines = FromCalendarText(text);
    CommandHint = lines.section('\n', 0, 0);
    Balloon.SetText(balloonAllowed ? lines.section('\n', 1) : QString());
    ShowFields();
}

void TipStatusBar::TrackMenu(QMenu& menu)
{
    menu.installEventFilter(this);
    connect(&menu, &QMenu::hovered, this, [this, &menu](const QAction* item) {
        // An item's action is also a tool-bar button's, and the menu passes on the button's hover too. That hint would
        // stay, since only the closing of the menu takes it back.
        if (menu.isVisible())
            SetHintText(HintTextOf(item));
    });
    connect(&menu, &QMenu::aboutToHide, this, [this, &menu] {
        // A submenu closes a moment after the pointer has moved on to another item, whose hint is to stay.
        if (!IsSubmenu(menu))
            SetHintText({});
    });
}

QString TipStatusBar::ShownText() const
{
    return TextField->text();
}

bool TipStatusBar::eventFilter(QObject* watched, QEvent* event)
{
    // A menu does not report that the pointer is on a disabled item or a separator.
    const auto* menu = qobject_cast<const QMenu*>(watched);
    if (menu && event->type() == QEvent::MouseMove) {
        if (const QAction* item = menu->actionAt(static_cast<QMouseEvent*>(event)->pos()))
            SetHintText(HintTextOf(item));
    }
    return QStatusBar::eventFilter(watched, event);
}

void TipStatusBar::ShowFields()
{
    TextField->setText(CommandHint.isEmpty() ? StatusText : CommandHint);
    TimeField->setVisible(CommandHint.isEmpty());
}

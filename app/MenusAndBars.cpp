/*
 * Fills the menu bar and the two tool bars from fixed lists of commands, and adjusts how Qt draws
 * them. MainMenu gives a tree that AddEntries walks by recursion, while AddButtons walks a flat
 * array for each bar. Both take the actions from the caller's map, so the actions must exist
 * before a Fill function runs. Menus and bars share the same action objects, so enabling or
 * disabling a command shows in both places.
 */
#include "app/MenusAndBars.h"

#include "app/bars/TipStatusBar.h"
#include "platform/ui/Pictures.h"

#include <QEvent>
#include <QIconEngine>
#include <QMenuBar>
#include <QPainter>
#include <QProxyStyle>
#include <QStyleOptionMenuItem>
#include <QToolBar>
#include <QToolButton>

#include <span>
#include <utility>

namespace {

using enum Command;

// The zero value stands for no command. A real command with that value would turn into a separator
// in the menus and bars.
constexpr Command Separator = {};

// A command, a separator or a submenu.
struct MenuEntry {
    // Not explicit, so that a bare command in the braces of MainMenu becomes an entry by itself.
    MenuEntry(Command command)
        : Id(command)
    {
    }
    MenuEntry(const char* title, std::initializer_list<MenuEntry> entries)
        : Title(title)
        , Entries(entries)
    {
    }

    // A submenu keeps this default too, so Title has to be tested before Id, as AddEntries does.
    Command Id = Separator;
    const char* Title = nullptr;
    std::vector<MenuEntry> Entries;
};

// Only the titles of the menus stand here; the text of a command comes from its action. The bar
// itself has a single separator, the one before Help, and MenuBarWidth counts on that.
std::vector<MenuEntry> MainMenu()
{
    // clang-format off
    return {
        {"&File", {FileNew, FileOpen, FileSave, Separator,
                   FilePrintPreview, FilePrint, {"&Export", {CopyToClipboard, CopyToMetafile, CopyToTextFile}}, Separator,
                   FilePrintSetup, Separator,
                   Exit}},
        {"&Edit", {EditDeadlines, EditEvents, EditAnniversaries, EditPhases, EditActions, Separator,
                   AssigneeList, Separator,
                   Search, Filter, Separator,
                   DeletePastDue}},
        {"&View", {ViewMonthly, ViewWeekly, ViewDaily, {"&Time Line", {ViewTimeline, ViewTimelineAssignees}},
                   ViewPlanner, ViewActions, Separator,
                   Next, Previous, Today, Separator,
                   SelectStartDate, SelectEndDate}},
        {"&Options", {ProgramSettings, FileSettings, ShareCalendars}},
        Separator,
        {"&Help", {HelpContents, HelpUsingHelp, Separator, HelpAbout}},
    };
    // clang-format on
}

struct Button {
    Command Id;
    Picture Face = {};
    // Null shows the picture alone.
    const char* Label = nullptr;
};

constexpr Button ToolButtons[] = {
    {FileNew, Picture::New},
    {FileOpen, Picture::Open},
    {FileSave, Picture::Save},
    {Separator},
    {FilePrintPreview, Picture::PrintPreview},
    {FilePrint, Picture::Print},
    {Separator},
    {AssigneeList, Picture::Assignees},
    {Search, Picture::Search},
    {Filter, Picture::Filter},
    {Separator},
    {ViewMonthly, Picture::Month},
    {ViewWeekly, Picture::Week},
    {ViewDaily, Picture::Day},
    {ViewTimeline, Picture::Timeline},
    {ViewPlanner, Picture::Planner},
    {ViewActions, Picture::Actions},
    {Separator},
    {FileSettings, Picture::FileSettings},
    {ShareCalendars, Picture::Share},
    {ProgramSettings, Picture::ProgramSettings},
    {Separator},
    {HelpContents, Picture::Help},
};

// The hints call three of these by name.
constexpr Button DateButtons[] = {
    {Previous, Picture::Previous},
    {Today, Picture::Today, "Today"},
    {Next, Picture::Next},
    {Separator},
    {SelectStartDate, Picture::StartDate, "Start"},
    {SelectEndDate, Picture::EndDate, "End"},
};

// Puts the menus behind a separator at the right end of the bar.
class SplitMenuBarStyle : public QProxyStyle {
public:
    using QProxyStyle::QProxyStyle;

    int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                  QStyleHintReturn* answer) const override
    {
        // Some styles answer 0 here, and Qt then ignores the separator in a menu bar. Every other
        // hint is left to the base style.
        return hint == SH_DrawMenuBarSeparator ? 1 : QProxyStyle::styleHint(hint, option, widget, answer);
    }
};

// The shape of another icon in the colour of a button's text, at the shape's own size.
class InkedIcon : public QIconEngine {
public:
    // The colours are read once, here, so a change of palette calls for a new icon, which
    // ExtensionInk makes.
    InkedIcon(QIcon shape, const QPalette& palette)
        : Shape(std::move(shape))
        , Ink(palette.color(QPalette::Active, QPalette::ButtonText))
        , DisabledInk(palette.color(QPalette::Disabled, QPalette::ButtonText))
    {
    }

    QSize actualSize(const QSize& size, QIcon::Mode mode, QIcon::State state) override
    {
        return Shape.actualSize(size, mode, state);
    }

    // Qt would leave the ground around the shape as it found it.
    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override
    {
        QPixmap picture(size);
        picture.fill(Qt::transparent);
        QPainter painter(&picture);
        paint(&painter, picture.rect(), mode, state);
        return picture;
    }

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override
    {
        // The shape is fetched in Normal mode even for a disabled button, because only its opacity
        // is used and the colour is replaced below. The device's pixel ratio keeps it sharp on a
        // dense screen.
        QPixmap picture = Shape.pixmap(rect.size(), painter->device()->devicePixelRatioF(), QIcon::Normal, state);
        QPainter inking(&picture);
        // SourceIn lets the fill through only as far as the shape is opaque: alpha 255 takes the
        // full ink, 128 about half of it, and 0 stays clear.
        inking.setCompositionMode(QPainter::CompositionMode_SourceIn);
        inking.fillRect(picture.rect(), mode == QIcon::Disabled ? DisabledInk : Ink);
        // The painter must let go of the picture before it is drawn elsewhere.
        inking.end();
        // The size is in logical units: 32 by 32 pixels at ratio 2 count as 16 by 16. The icon may
        // be smaller than asked for, and is then centred, not stretched: 16 in a rectangle of 24
        // leaves 4 on each side.
        const QSize size = picture.deviceIndependentSize().toSize();
        painter->drawPixmap(QStyle::alignedRect(Qt::LeftToRight, Qt::AlignCenter, size, rect), picture);
    }

    QIconEngine* clone() const override { return new InkedIcon(*this); }

private:
    QIcon Shape;
    QColor Ink;
    QColor DisabledInk;
};

// Draws the arrows of the button that a tool bar shows for the buttons it has no room for in the colour of the button's
// text, whatever the palette. The style's own are a dark grey, which a dark palette hides, and behind them are the
// Start and End buttons of a narrow window.
class ExtensionInk : public QObject {
public:
    // The button is the parent and deletes this object with itself, so AddButtons need not keep
    // the pointer and the reference stays valid.
    explicit ExtensionInk(QToolButton& button)
        : QObject(&button)
        , Button(button)
    {
        Apply();
        button.installEventFilter(this);
    }

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::PaletteChange || event->type() == QEvent::StyleChange)
            Apply();
        // False passes the event on, since the button has to react to the change as well.
        return false;
    }

private:
    void Apply()
    {
        // Asked of the style each time, so a change of style brings its own arrows. Wrapping the
        // icon that the button already has would ink an inked one.
        const QIcon arrows =
            Button.style()->standardIcon(QStyle::SP_ToolBarHorizontalExtensionButton, nullptr, &Button);
        Button.setIcon(QIcon(new InkedIcon(arrows, Button.palette())));
    }

    QToolButton& Button;
};

// A template because the first call fills a QMenuBar and the recursion fills QMenu objects, which
// offer the same three calls.
template<class Menu>
void AddEntries(Menu& menu, const std::vector<MenuEntry>& entries, const CommandActions& actions, TipStatusBar& hints)
{
    for (const MenuEntry& entry : entries) {
        if (entry.Title) {
            QMenu& submenu = *menu.addMenu(entry.Title);
            // Each submenu is tracked at its own level, so nested ones such as Export are reached
            // too. The bar is not tracked here.
            hints.TrackMenu(submenu);
            AddEntries(submenu, entry.Entries, actions, hints);
        } else if (entry.Id == Separator) {
            menu.addSeparator();
        } else {
            menu.addAction(actions.at(entry.Id));
        }
    }
}

void AddButtons(QToolBar& bar, std::span<const Button> buttons, const CommandActions& actions)
{
    bar.setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    for (const Button& button : buttons) {
        // A separator has no action, so it must not reach the lookup below, which would throw.
        if (button.Id == Separator) {
            bar.addSeparator();
            continue;
        }
        QAction* action = actions.at(button.Id);
        // The icon is set on the shared action, so it belongs to the menu entry as well. The label
        // below is the icon text and leaves the menu text alone: the button says "Start" where the
        // menu says "Select Start Date".
        action->setIcon(LoadIcon(button.Face));
        if (button.Label)
            action->setIconText(button.Label);
        else
            action->setPriority(QAction::LowPriority); // Which is how Qt is told to show the picture alone.
        bar.addAction(action);
    }
    // Qt gives every bar this button, by this name.
    if (auto* more = bar.findChild<QToolButton*>("qt_toolbar_ext_button", Qt::FindDirectChildrenOnly))
        new ExtensionInk(*more);
}

} // namespace

void FillMenuBar(QMenuBar& bar, const CommandActions& actions, TipStatusBar& hints)
{
    // The proxy is made from the style's name, which gives it a base style of its own. Handed the
    // style object instead, it would take ownership of one that other widgets use.
    auto* style = new SplitMenuBarStyle(bar.style()->name());
    // A widget does not take ownership of the style set on it, so the bar is made its parent.
    style->setParent(&bar);
    bar.setStyle(style);
    AddEntries(bar, MainMenu(), actions, hints);
}

// Adds up the width at which all menus fit in one row, using the style's own measures. With
// margins of 2, a spacing of 4 and items 40, 50 and 60 wide, it starts at 4 + 8 = 12, adds 44, 54
// and 64, and returns 174.
int MenuBarWidth(const QMenuBar& bar)
{
    const QStyle& style = *bar.style();
    const int spacing = style.pixelMetric(QStyle::PM_MenuBarItemSpacing, nullptr, &bar);
    const int margins = style.pixelMetric(QStyle::PM_MenuBarPanelWidth, nullptr, &bar)
                        + style.pixelMetric(QStyle::PM_MenuBarHMargin, nullptr, &bar);
    // The separator before Help counts as one more gap between the two groups.
    int width = 2 * margins + 2 * spacing;
    for (const QAction* action : bar.actions()) {
        // Hidden menus take no room, and the separator is already in the starting width.
        if (!action->isVisible() || action->isSeparator())
            continue;
        QStyleOptionMenuItem item;
        item.initFrom(&bar);
        item.menuItemType = QStyleOptionMenuItem::Normal;
        item.text = action->text();
        // With this flag the ampersand that marks the shortcut letter is not measured as a
        // character.
        const QSize text = bar.fontMetrics().size(Qt::TextShowMnemonic, item.text);
        width += style.sizeFromContents(QStyle::CT_MenuBarItem, &item, text, &bar).width() + spacing;
    }
    return width;
}

void FillToolBar(QToolBar& bar, const CommandActions& actions)
{
    AddButtons(bar, ToolButtons, actions);
}

void FillDateBar(QToolBar& bar, const CommandActions& actions)
{
    AddButtons(bar, DateButtons, actions);
}

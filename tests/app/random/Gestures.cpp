/*
 * Turns throws of the dice into input that suits the window in front. AddAny draws a gesture by
 * weight, and the gesture puts its events into the input queue, where they wait to be played.
 * Points are chosen from the window as it looks when the gesture is queued, whereas the queued
 * functions look up the front window again when their turn comes. The choices share one Dice, so
 * one throw more or less changes the rest of a run.
 */
#include "tests/app/random/Gestures.h"

#include "app/DlApp.h"
#include "app/SDIDecFrame.h"
#include "dialogs/controls/DropField.h"
#include "views/core/CView.h"
#include "views/core/CalendarContainer.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QMessageBox>

namespace {

// The values index the columns of Weights in AddAny, so both must keep the same order, with
// PlaceCount last as the number of columns.
enum Place { InView, InDialog, InPopup, InMessageBox, PlaceCount };

Place PlaceOf(const QWidget& window)
{
    if (window.windowType() == Qt::Popup)
        return InPopup;
    // Asked before isModal, since a modal message box would otherwise count as a dialog.
    if (qobject_cast<const QMessageBox*>(&window))
        return InMessageBox;
    return window.isModal() ? InDialog : InView;
}

// clang-format off
constexpr QKeyCombination Keys[] = {
    Qt::Key_Left, Qt::Key_Right, Qt::Key_Up, Qt::Key_Down, Qt::Key_Down, Qt::Key_PageUp, Qt::Key_PageDown,
    Qt::Key_Home, Qt::Key_End, Qt::Key_Tab, Qt::Key_Tab, Qt::SHIFT | Qt::Key_Backtab, Qt::Key_Space,
    Qt::Key_Return, Qt::Key_Return, Qt::Key_Escape, Qt::Key_Backspace, Qt::Key_Delete, Qt::Key_Plus, Qt::Key_Minus,
    Qt::Key_F1, Qt::Key_F4, Qt::ALT | Qt::Key_Down, Qt::CTRL | Qt::Key_PageDown, Qt::CTRL | Qt::Key_PageUp,
    Qt::CTRL | Qt::Key_A, Qt::CTRL | Qt::Key_C, Qt::CTRL | Qt::Key_V, Qt::CTRL | Qt::Key_Z};

// Among plain words stand texts that are awkward to store or show: quotes and a comma, percent
// signs, letters outside ASCII, a very wide word, and numbers that are negative or huge.
constexpr const char* Texts[] = {
    "Ann", "Bob", "Lunch", "a", " ", "R&D, \"x\"", "%s%n%e3%", "Zoë €Ж", "WWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWW",
    "0", "1", "2", "12", "31", "-1", "999", "1e99", "0930", "11:45", "031596", "022900", "123150", "010151"};
// clang-format on

} // namespace

Gestures::Gestures(TdlApp& app, InputQueue& input, Dice& dice)
    : App(app)
    , Input(input)
    , Random(dice)
{
}

const char* Gestures::AddAny()
{
    static constexpr struct {
        const char* Name;
        void (Gestures::*Add)();
        int Weights[PlaceCount];
    } gestures[] = {
        {"click", &Gestures::Click, {14, 24, 20, 1}},
        {"double click", &Gestures::DoubleClick, {10, 3, 2, 1}},
        {"right click", &Gestures::RightClick, {16, 1, 1, 0}},
        {"drag", &Gestures::Drag, {8, 3, 1, 0}},
        {"hover", &Gestures::Hover, {3, 1, 3, 0}},
        {"wheel", &Gestures::TurnWheel, {4, 3, 1, 0}},
        {"key", &Gestures::PressKey, {12, 14, 12, 3}},
        {"mnemonic", &Gestures::PressMnemonic, {4, 3, 2, 0}},
        {"text", &Gestures::TypeText, {1, 5, 1, 0}},
        {"field", &Gestures::FillField, {0, 12, 0, 0}},
        {"button", &Gestures::PushButton, {2, 20, 0, 20}},
        {"drop-down", &Gestures::OpenDropDown, {0, 5, 0, 0}},
        {"click outside", &Gestures::ClickOutside, {0, 0, 2, 0}},
        {"command", &Gestures::RunCommand, {22, 0, 0, 0}},
        {"resize", &Gestures::Resize, {4, 2, 0, 0}},
        {"switch window", &Gestures::SwitchWindow, {4, 0, 0, 0}},
        {"close window", &Gestures::CloseWindow, {1, 2, 0, 1}},
    };

    // Each index goes in as often as its weight says. In a view the weights add up to 105, so a
    // click has 14 chances in 105, and a weight of 0 is never drawn. Each column needs at least
    // one weight above 0, because OneOf cannot choose from an empty list.
    std::vector<size_t> lots;
    for (size_t index = 0; index < std::size(gestures); ++index)
        lots.insert(lots.end(), gestures[index].Weights[PlaceOf(Front())], index);
    const auto& gesture = gestures[Random.OneOf(lots)];
    (this->*gesture.Add)();
    return gesture.Name;
}

void Gestures::AddLeaving()
{
    // One call goes one step: the view is closed, a message box gets a random answer, and any
    // other window in front gets Escape.
    if (PlaceOf(Front()) == InView)
        Input.Add([this] { App.Frame().close(); });
    else if (PlaceOf(Front()) == InMessageBox)
        PushButton();
    else
        Input.Press(Qt::Key_Escape);
}

template<class Widget>
Widget* Gestures::AnyShown()
{
    QList<Widget*> shown = Front().findChildren<Widget*>();
    // A dialog or popup can be a child of the front window and still be a window of its own, so
    // its widgets are left out. Hidden and fully covered widgets have an empty visible region.
    shown.removeIf([&](Widget* widget) { return widget->window() != &Front() || widget->visibleRegion().isEmpty(); });
    return shown.isEmpty() ? nullptr : Random.OneOf(shown);
}

template<class Widget>
void Gestures::ClickAny()
{
    // Near the left edge, since a stretched check box takes no click in its middle.
    if (const Widget* widget = AnyShown<Widget>())
        Input.Click(Front(), widget->mapTo(&Front(), QPoint(6, widget->height() / 2)));
}

QPoint Gestures::Aim()
{
    const TCView* view = &Front() == &App.Frame() ? App.Container().View() : dynamic_cast<TCView*>(&Front());
    // Four times in five the point falls on something in the view that is not plain. Otherwise, or
    // if there is no such target, any visible widget will do.
    if (view && !Random.OneIn(5)) {
        std::vector<QRect> targets;
        for (const auto& rect : view->GetRects()) {
            // Cutting the rectangle to the view keeps the point off parts that lie outside it.
            if (const QRect seen = ToQRect(*rect) & view->rect(); rect->Kind() != RectKind::Plain && !seen.isEmpty())
                targets.push_back(seen);
        }
        if (!targets.empty())
            return view->mapTo(&Front(), Random.PointIn(Random.OneOf(targets)));
    }
    const QWidget* widget = AnyShown<QWidget>();
    return widget ? widget->mapTo(&Front(), Random.PointIn(widget->visibleRegion().boundingRect()))
                  : Random.PointIn(Front().rect());
}

void Gestures::Click()
{
    Input.Click(Front(), Aim());
}

void Gestures::DoubleClick()
{
    Input.DoubleClick(Front(), Aim());
}

void Gestures::RightClick()
{
    // A view offers the menu of what is selected.
    const QPoint point = Aim();
    if (!Random.OneIn(5))
        Input.Click(Front(), point);
    Input.Click(Front(), point, Qt::RightButton);
}

void Gestures::Drag()
{
    constexpr int overshoot = 50;
    const QPoint start = Aim();
    const QPoint end = Random.PointIn(Front().rect().adjusted(-overshoot, -overshoot, 0, 0));
    // The drag may end up to 50 above or to the left of the window. Half of the time it ends at
    // the height where it began. The braces fix the order in which the dice are thrown.
    Input.Drag(Front(), {start, Aim(), Random.OneIn(2) ? end : QPoint(end.x(), start.y())});
}

void Gestures::Hover()
{
    Input.Hover(Front(), Aim());
}

void Gestures::TurnWheel()
{
    // A statement of its own, because the order in which arguments are evaluated is not fixed and
    // both values need the dice.
    const QPoint point = Aim();
    Input.TurnWheel(Front(), point, Random.Between(-9, 9));
}

void Gestures::PressKey()
{
    Input.Press(Random.OneOf(Keys));
}

void Gestures::PressMnemonic()
{
    // A string_view leaves out the closing zero, which std::size would count in a literal. E, F
    // and V stand twice and so come twice as often. The codes of capital letters are also their Qt
    // key codes.
    const char letter = Random.OneOf(std::string_view("EFHOVEFVACDILMNPRST"));
    Input.Press(Qt::ALT | static_cast<Qt::Key>(letter), QChar(letter));
}

void Gestures::TypeText()
{
    Input.Type(Random.OneOf(Texts));
}

void Gestures::FillField()
{
    // If no line edit is shown, this queues nothing, and the keys below go to whatever has the
    // focus.
    ClickAny<QLineEdit>();
    Input.Press(Qt::CTRL | Qt::Key_A);
    TypeText();
}

void Gestures::PushButton()
{
    // Yes and OK are the answers that lead somewhere.
    if (PlaceOf(Front()) == InMessageBox && Random.OneIn(2))
        Input.Press(Qt::Key_Return);
    else
        ClickAny<QAbstractButton>();
}

void Gestures::OpenDropDown()
{
    const QWidget* field = Random.OneIn(3) ? static_cast<QWidget*>(AnyShown<QComboBox>()) : AnyShown<DropField>();
    if (field)
        Input.Click(Front(), field->mapTo(&Front(), QPoint(field->width() - 6, field->height() / 2)));
}

void Gestures::ClickOutside()
{
    // The last two numbers are width and height, so both coordinates run from -100 to -2, above
    // and to the left of the popup.
    Input.Click(Front(), Random.PointIn({-100, -100, 99, 99}));
}

void Gestures::RunCommand()
{
    QAction* action = Random.OneOf(App.Frame().findChildren<QAction*>(Qt::FindDirectChildrenOnly));
    // Asked when the input is played, since another window may have opened or the action been
    // disabled by then.
    Input.Add([this, action] {
        if (PlaceOf(Front()) == InView && action->isEnabled())
            action->trigger();
    });
}

void Gestures::Resize()
{
    // One time in four the size is between 1 and 250 each way, else 250 to 949 wide and 200 to 699
    // high.
    const QPoint corner = Random.PointIn(Random.OneIn(4) ? QRect(1, 1, 250, 250) : QRect(250, 200, 700, 500));
    Input.Add([this, corner] {
        if (PlaceOf(Front()) != InPopup)
            Front().resize(corner.x(), corner.y());
    });
}

void Gestures::SwitchWindow()
{
    // Acts at once instead of through the queue. Without a zoomed day, or when it is already in
    // front, the main window is activated.
    QWidget* zoomedDay = App.Container().PopupView();
    (zoomedDay && &Front() != zoomedDay ? zoomedDay : &App.Frame())->activateWindow();
}

void Gestures::CloseWindow()
{
    Input.Add([this] { Front().close(); });
}

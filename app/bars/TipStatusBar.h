#pragma once

#include <QStatusBar>

#include <string_view>

class BalloonWindow;
class MessageTarget;
class QLabel;
class QMenu;
class TTimeGadget;

// The hint text of the Command in an action's data(); empty for no action, or one without a command.
std::string_view HintTextOf(const QAction* action);

// The status bar: a text and the clock or, while there is one, a command's hint across its whole width.
class TipStatusBar : public QStatusBar {
    Q_OBJECT

public:
    TipStatusBar(BalloonWindow& balloon, MessageTarget& clockTarget, QWidget* parent);

    void SetStatusText(const QString& text);
    // Shows the first line of `text`; an empty one clears the hint. The second line goes to the balloon, if allowed.
    void SetHintText(std::string_view text, bool balloonAllowed = false);
    // Shows the hint of each item of `menu` and its submenus that the user comes to, until it closes.
    void TrackMenu(QMenu& menu);

    // The hint, or else the status text.
    QString ShownText() const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void ShowFields();

    BalloonWindow& Balloon;
    // The hint is shown here too, and not as the bar's message, which each of Qt's empty status tips would wipe.
    QLabel* TextField;
    TTimeGadget* TimeField;
    QString StatusText;
    QString CommandHint;
};

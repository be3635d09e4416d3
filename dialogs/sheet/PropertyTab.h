#pragma once

#include "dialogs/sheet/SheetStyle.h"
#include "dialogs/sheet/TabRow.h"

#include <QWidget>

#include <memory>

class QStackedLayout;
class TPropertyDialog;

// The tab strip of a property sheet. It owns the pages, shows the selected one below its tabs, and loads and applies
// them as the sheet's style asks.
class TPropertyTab : public QWidget {
    Q_OBJECT

public:
    TPropertyTab(TPropertyDialog& sheet, SheetStyle style);

    void AddPage(const QString& label, std::unique_ptr<TPropertyPage> page, bool enabled);
    // Once all pages are there: shows the first one that is enabled.
    void SetupWindow();

    int Count() const { return Row.Count(); }
    int CurrentIndex() const { return Current; }
    TPropertyPage& PageAt(int index) const { return *Row.Entries[index].Page; }
    const TabRow& Tabs() const { return Row; }

    // False when the sheet or the shown page refuses.
    bool SelectPage(int index);
    // To the nearest enabled tab, going round at the ends; `step` is -1 or +1.
    bool NextPage(int step);

    // Brings the first page that refuses to the front.
    [[nodiscard]] bool CanClosePages();
    [[nodiscard]] bool ApplyPages();

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    bool LoadsOnePageOnly() const { return Style & PDS_ONEPAGEWINDOW; }
    void Layout();
    void ShowCurrentPage();
    void PlaceFocus();
    void EvLButtonDown(TPoint point);

    TPropertyDialog& Sheet;
    SheetStyle Style;
    QStackedLayout* Pages;
    TabRow Row;
    int Current = 0;
};

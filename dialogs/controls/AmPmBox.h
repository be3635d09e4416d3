#pragma once

#include <QToolButton>

// The button beside a time, which shows "a" or "p" and flips with each press.
class TAmPmBox : public QToolButton {
    Q_OBJECT

public:
    explicit TAmPmBox(QWidget* parent = nullptr);

    bool IsPm() const { return IsPm_; }
    void SetPm(bool isPm);

    // A square as high as a text field.
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }

private:
    bool IsPm_ = false;
};

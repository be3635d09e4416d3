/*
 * Declares a widget that keeps a set of colours and fonts and paints a sample day with them, on
 * the screen or on another canvas handed to Paint.
 */
#pragma once

#include "views/settings/ColorSet.h"
#include "views/settings/FontSet.h"

#include <QWidget>

class Canvas;

// A sample day drawn in the colours of a scheme.
class TColorSchemeCtrl : public QWidget {
public:
    explicit TColorSchemeCtrl(QWidget* parent = nullptr);

    const SchemeColors& GetColors() const { return *Scheme.GetSchemeColors(0); }
    void SetColors(const SchemeColors& colors);

    void Paint(Canvas& canvas) const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    TColorSet Scheme;
    TFontSet Fonts{{}, ScreenPixelsPerInch};
};

#include "platform/ui/Color.h"

#include <QColor>

bool IsLight(Color color)
{
    const double luma = 0.299 * color.Red + 0.587 * color.Green + 0.114 * color.Blue;
    return luma >= 128;
}

Color LegibleOn(Color ink, Color ground)
{
    if (IsLight(ink) != IsLight(ground))
        return ink;
    return IsLight(ground) ? Black : White;
}

QColor ToQColor(Color color)
{
    return {color.Red, color.Green, color.Blue};
}

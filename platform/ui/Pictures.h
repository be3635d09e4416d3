#pragma once

#include "resources/Pictures.h"

#include <QIcon>
#include <QPixmap>

// Sharp at any size and on any display.
QIcon LoadIcon(Picture picture);

// At the picture's own size, for a display of the given density.
QPixmap LoadPixmap(Picture picture, qreal devicePixelRatio);

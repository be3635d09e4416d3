#pragma once

class QAbstractScrollArea;

// At a scale such as 1.25 or 1.5 the pixels of a scroll area's viewport may reach over the right and bottom lines of
// its frame, which then vanish. With this the ground is painted inside the frame and the viewport paints only what
// lies on it, so that the frame shows whole at every scale.
void KeepFrameWhole(QAbstractScrollArea& area);

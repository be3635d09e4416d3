#pragma once

// While one lives, a request to stop the program (an interrupt, a hang-up or termination) is held back, so that the
// installation can end at the next block and take back what it made. The request is carried out when it goes.
class HeldStop {
public:
    HeldStop();
    ~HeldStop();
    HeldStop(const HeldStop&) = delete;
    HeldStop& operator=(const HeldStop&) = delete;
};

// Whether a request to stop came while it was held back.
bool IsStopRequested();

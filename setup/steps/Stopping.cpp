/*
 * Swaps in a handler that only notes the signal, and puts the former handlers back before it
 * raises the noted one again.
 */
#include "setup/steps/Stopping.h"

#include <array>
#include <csignal>

namespace {

constexpr std::array Requests = {SIGINT, SIGHUP, SIGTERM};

volatile std::sig_atomic_t Request = 0;
// Shared by the whole program, so only one HeldStop may live at a time.
std::array<struct sigaction, Requests.size()> Previous = {};

extern "C" void NoteRequest(int signal)
{
    Request = signal;
}

} // namespace

HeldStop::HeldStop()
{
    Request = 0;
    struct sigaction noting = {};
    noting.sa_handler = NoteRequest;
    sigemptyset(&noting.sa_mask);
    for (size_t index = 0; index < Requests.size(); ++index)
        sigaction(Requests[index], &noting, &Previous[index]);
}

HeldStop::~HeldStop()
{
    for (size_t index = 0; index < Requests.size(); ++index)
        sigaction(Requests[index], &Previous[index], nullptr);
    // Raised any earlier, the signal would merely be noted again.
    if (Request != 0)
        std::raise(Request);
}

bool IsStopRequested()
{
    return Request != 0;
}

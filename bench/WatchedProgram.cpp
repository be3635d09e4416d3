#include "bench/WatchedProgram.h"

#include "bench/Memory.h"
#include "platform/os/Strings.h"

#include <thread>

using namespace std::chrono_literals;

namespace {

// Qt draws a window out of sight and then copies it from the top down, so a few rows tell that it is there. These lie
// between the bars, clear of the clock.
constexpr int WatchedRows[] = {160, 260, 360, 460, 560, 660};
constexpr int BytesPerRow = DesktopShape::DefaultWidth * 4;

constexpr auto GlancePeriod = 500us;
// Whatever a program does without a pause as long as this counts as one waking.
constexpr auto Pause = 500ms;

// For each thread, how long it has run and how often.
std::string ActivityOf(pid_t process)
{
    std::string activity;
    std::error_code ignored;
    for (const auto& thread : std::filesystem::directory_iterator(Printf("/proc/%d/task", process), ignored))
        activity += ReadFile(thread.path() / "schedstat");
    return activity;
}

} // namespace

WatchedProgram::WatchedProgram(Path program)
    : Program(std::move(program))
    , Pixels(File::Open(Screen.ScreenFile(), File::Access::Read))
{
}

bool WatchedProgram::Settle()
{
    if (!Screen.Trouble().empty() || !Pixels)
        return false;
    EmptyPicture = Picture();
    Process = Screen.StartProgram({Program});
    const bool hasSettled = Eventually([&] { return Picture() != EmptyPicture && !StirsWithin(2 * Pause); });
    SettledPicture = Picture();
    return hasSettled && Process->IsRunning();
}

std::optional<WatchedProgram::StartUp> WatchedProgram::MeasureStart()
{
    if (!Stop())
        return std::nullopt;
    const auto start = std::chrono::steady_clock::now();
    Process = Screen.StartProgram({Program});
    if (!Eventually([&] { return Picture() == SettledPicture; }, GlancePeriod))
        return std::nullopt;
    const std::chrono::duration<double, std::milli> time = std::chrono::steady_clock::now() - start;
    return StartUp{time.count(), PeakMegabytes(Process->Id())};
}

int WatchedProgram::CountWakings(std::chrono::seconds period) const
{
    int count = 0;
    bool wasStirring = false;
    for (int pauses = 0; pauses < period / Pause; ++pauses) {
        const bool stirs = StirsWithin(Pause);
        count += stirs && !wasStirring;
        wasStirring = stirs && !wasStirring; // A program that never rests must not pass for one that woke once.
    }
    return count;
}

std::string WatchedProgram::Picture() const
{
    const int64_t end = Pixels->Size().value_or(0);
    std::string picture;
    for (const int row : WatchedRows) {
        char pixels[BytesPerRow];
        const int64_t offset = end - int64_t{DesktopShape::DefaultHeight - row} * BytesPerRow;
        picture.append(pixels, Pixels->ReadAt(offset, pixels).value_or(0));
    }
    return picture;
}

bool WatchedProgram::Stop()
{
    Process.reset();
    return Eventually([&] { return Picture() == EmptyPicture; });
}

bool WatchedProgram::StirsWithin(std::chrono::milliseconds period) const
{
    const std::string before = ActivityOf(Process->Id());
    std::this_thread::sleep_for(period);
    return ActivityOf(Process->Id()) != before;
}

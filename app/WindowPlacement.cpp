#include "app/WindowPlacement.h"

#include "platform/os/Profile.h"
#include "platform/os/Strings.h"
#include "platform/ui/Placement.h"

#include <QScreen>
#include <QWidget>

#include <array>

namespace {

constexpr std::string_view Section = "Window";
constexpr std::array<std::string_view, 4> Keys = {"X", "Y", "CX", "CY"};
constexpr size_t MaxValueLength = 4;
constexpr int NotKept = 9999;

constexpr QSize LargestDefaultSize = {1200, 860};
constexpr qreal DefaultShareOfScreen = 0.9;

std::optional<QRect> KeptPlacement(const Profile& settings)
{
    std::array<int, Keys.size()> values = {};
    for (size_t i = 0; i < Keys.size(); ++i) {
        const std::string text = settings.Get(Section, Keys[i], std::to_string(NotKept));
        values[i] = static_cast<int>(LeadingNumber(text.substr(0, MaxValueLength)));
        if (values[i] == NotKept)
            return std::nullopt;
    }
    const QRect place(values[0], values[1], values[2], values[3]);
    return place.isEmpty() ? std::nullopt : std::optional(place);
}

} // namespace

void SavePlacement(const QWidget& window, const Path& settingsFile)
{
    // The size leaves out the desktop's decorations. How wide they are is not known until the window is on the screen
    // again, and a window that counted them would grow with every start.
    const std::array<int, Keys.size()> values = {window.x(), window.y(), window.width(), window.height()};
    Profile settings(settingsFile);
    for (size_t i = 0; i < Keys.size(); ++i)
        settings.Set(Section, Keys[i], std::to_string(values[i]));
    std::ignore = settings.Save();
}

void RestorePlacement(QWidget& window, const Path& settingsFile)
{
    if (const std::optional<QRect> kept = KeptPlacement(Profile(settingsFile))) {
        // X and Y are where the frame stands; CX and CY are the size inside it.
        KeepOnScreen(window, kept->topLeft(), kept->size());
    } else {
        window.resize(LargestDefaultSize.boundedTo(window.screen()->availableSize() * DefaultShareOfScreen));
    }
}

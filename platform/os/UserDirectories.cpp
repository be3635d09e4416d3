/*
 * Finds the user's folders from the environment at each call, falling back to the password
 * database for the home and to folders below the home for the others.
 */
#include "platform/os/UserDirectories.h"

#include <cstdlib>
#include <pwd.h>
#include <unistd.h>

namespace {

std::optional<Path> AbsolutePathIn(const char* variable)
{
    const char* value = std::getenv(variable);
    // An empty or relative value counts as unset; a relative one would change its meaning with the
    // working directory.
    if (!value || value[0] != '/')
        return std::nullopt;
    return value;
}

} // namespace

Path HomeDirectory()
{
    if (const std::optional<Path> home = AbsolutePathIn("HOME"))
        return *home;
    const passwd* user = ::getpwuid(::getuid());
    return user ? user->pw_dir : "/";
}

Path ConfigDirectory()
{
    return AbsolutePathIn("XDG_CONFIG_HOME").value_or(HomeDirectory() / ".config");
}

Path DataDirectory()
{
    return AbsolutePathIn("XDG_DATA_HOME").value_or(HomeDirectory() / ".local/share");
}

// Writes what a compressed file of the distribution expands to, read as the installer reads it, so that the
// distribution can be checked against its sources.

#include "setup/steps/CompressedFile.h"

#include <cstdio>

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fputs("Usage: expand-szdd COMPRESSED >EXPANDED\n", stderr);
        return 2;
    }
    const std::optional<File> compressed = File::Open(argv[1], File::Access::Read);
    const std::optional<std::string> bytes = compressed ? Expanded(*compressed) : std::nullopt;
    if (!bytes) {
        std::fprintf(stderr, "%s cannot be expanded\n", argv[1]);
        return 1;
    }
    return std::fwrite(bytes->data(), 1, bytes->size(), stdout) == bytes->size() && std::fflush(stdout) == 0 ? 0 : 1;
}

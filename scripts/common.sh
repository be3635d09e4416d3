# Shared by the scripts beside it: the Debian packages that the project needs, and how it is built.

set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."

build_packages=(g++ cmake ninja-build qt6-base-dev qt6-svg-dev qt6-qpa-plugins libgl-dev libmspack-dev
    fontconfig fonts-liberation2 fonts-dejavu-core tzdata)
wayland_packages=(qt6-wayland)
dist_packages=(mscompress)
test_packages=(libgtest-dev libgmock-dev libbenchmark-dev xvfb openbox xdotool x11-utils xclip libwmf-bin poppler-utils
    desktop-file-utils cups-daemon libsm-dev libice-dev weston "${wayland_packages[@]}" "${dist_packages[@]}")
format_packages=(clang-format-19 git)
tidy_packages=(clang-tidy)
fuzz_packages=(clang libclang-rt-dev)

# Installs those of the named packages that are missing: as root, or through sudo where it can ask for a password or
# needs none. Where it cannot, it says what an administrator is to run, and stops the script.
need_packages() {
    if ! command -v apt-get >/dev/null; then
        echo "There is no apt here. Make sure that you have what these Debian packages hold: $*" >&2
        return
    fi
    local package missing=() as_root=()
    for package in "$@"; do
        [[ $(dpkg-query -W -f='${db:Status-Status}' "$package" 2>/dev/null) == installed ]] || missing+=("$package")
    done
    ((${#missing[@]})) || return 0

    if ((EUID != 0)); then
        command -v sudo >/dev/null || cannot_install "you are not root, and there is no sudo here" "${missing[@]}"
        # sudo asks for a password, where it wants one, on the terminal.
        sudo -n true 2>/dev/null || { : </dev/tty; } 2>/dev/null ||
            cannot_install "sudo wants a password, and there is no terminal to type it in" "${missing[@]}"
        as_root=(sudo)
    fi
    echo "Installing ${missing[*]}" >&2
    local install=(env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}")
    "${as_root[@]}" apt-get update -qq && "${as_root[@]}" "${install[@]}" ||
        cannot_install "the installation failed" "${missing[@]}"
}

# cannot_install REASON PACKAGE...: stops the script, with the command that installs the packages.
cannot_install() {
    local reason=$1
    shift
    cat >&2 <<END
scripts/${0##*/} cannot install the Debian packages that it needs: $reason.
An administrator can install them with this command, run as root:

    apt-get update && apt-get install --no-install-recommends $*

Then run scripts/${0##*/} again.
END
    exit 1
}

# build PRESET [TARGET...]: configures the preset and builds the targets, or everything.
build() {
    local preset=$1
    shift
    cmake --preset "$preset" --log-level=WARNING >/dev/null
    cmake --build "build/$preset" ${1:+--target} "$@"
}

# Sourced by run.sh and test.sh: installs the Debian packages the project needs, only those
# still missing, through sudo when not root.

orvalen_install_packages() {
    local missing=()
    local package
    for package in "$@"; do
        dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q 'install ok installed' ||
            missing+=("$package")
    done
    [ "${#missing[@]}" -eq 0 ] && return 0
    echo "Installing: ${missing[*]}"
    local sudo=()
    [ "$(id -u)" -eq 0 ] || sudo=(sudo)
    "${sudo[@]}" apt-get update -qq
    DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get install -y -qq --no-install-recommends \
        "${missing[@]}"
}

# What building and running the program needs.
ORVALEN_PACKAGES=(cmake ninja-build g++ qt6-base-dev libfontconfig-dev qt6-tools-dev qt6-l10n-tools
    qt6-translations-l10n fonts-noto-cjk fonts-arphic-uming fonts-liberation2)

# What the tests need besides: the fuzzer, the formatting check, the checks of the desktop entry,
# AppStream, the manual pages (and a Chinese locale to look the Chinese one up in) and the
# package, zone files, an X server, three readers of the exported calendar files (a Python library
# and two calendar programs), and for the test of what a screen reader hears the session bus, the
# accessibility bus and Debian's Python bindings of it.
ORVALEN_TEST_PACKAGES=(clang libclang-rt-14-dev clang-format desktop-file-utils appstream man-db
    locales lintian tzdata xvfb x11-utils python3-icalendar calcurse khal dbus-daemon at-spi2-core
    python3-pyatspi)

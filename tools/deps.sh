# Sourced by tools/play and tools/test: installs the Debian packages the build needs.
# Usage: dorvane_need_packages PACKAGE...
dorvane_need_packages() {
    local missing=()
    local package
    for package in "$@"; do
        dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed" \
            || missing+=("$package")
    done
    [ ${#missing[@]} -eq 0 ] && return 0
    if [ "$(id -u)" -eq 0 ]; then
        echo "Installing: ${missing[*]}"
        apt-get update -qq
        DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}"
    else
        echo "Missing packages: ${missing[*]}" >&2
        echo "Install them as root: apt-get update && apt-get install ${missing[*]}" >&2
        exit 1
    fi
}

# The window's face and the card faces' come from fonts-liberation2.
DORVANE_BUILD_PACKAGES=(cmake ninja-build g++ pkg-config qt6-base-dev qt6-qpa-plugins
                        libgl-dev fonts-liberation2)
# The regional-number tests compile their locales from the sources in `locales`.
DORVANE_TEST_PACKAGES=(libgtest-dev libgmock-dev libbenchmark-dev clang libclang-rt-14-dev locales)

# Installs the Debian packages named in "$@" that are missing: as root directly, otherwise
# through sudo when it can; failing that it prints the exact command and stops. Whatever it
# says goes to standard error: the standard output of ./run is the game's.
# Sourced by ./run, ./test and the package scripts.
ensure_packages() {
    local missing=()
    local package
    for package in "$@"; do
        if ! dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q 'install ok installed'; then
            missing+=("$package")
        fi
    done
    [ ${#missing[@]} -eq 0 ] && return 0

    local install=(apt-get install -y --no-install-recommends "${missing[@]}")
    echo "Installing missing packages: ${missing[*]}" >&2
    if [ "$(id -u)" -eq 0 ]; then
        DEBIAN_FRONTEND=noninteractive apt-get update -qq >&2 &&
            DEBIAN_FRONTEND=noninteractive "${install[@]}" >/dev/null
    elif command -v sudo >/dev/null 2>&1 && sudo -n true 2>/dev/null; then
        sudo env DEBIAN_FRONTEND=noninteractive apt-get update -qq >&2 &&
            sudo env DEBIAN_FRONTEND=noninteractive "${install[@]}" >/dev/null
    else
        echo "Please install them first:" >&2
        echo "  sudo apt-get install ${missing[*]}" >&2
        exit 1
    fi
}

# What building the game needs.
build_packages=(g++ cmake ninja-build pkg-config libncurses-dev libsdl2-dev)

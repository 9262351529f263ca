# Shared by the scripts: sourcing it stops on errors and changes to the project's folder.

set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."

# install_packages PACKAGE...: installs those Debian packages that are missing.
install_packages() {
    local package missing=() as_root=()
    for package in "$@"; do
        [[ $(dpkg-query -W -f='${db:Status-Status}' "$package" 2>/dev/null) == installed ]] || missing+=("$package")
    done
    ((${#missing[@]})) || return 0

    ((EUID == 0)) || as_root=(sudo)
    echo "Installing: ${missing[*]}"
    "${as_root[@]}" apt-get update -qq
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}"
}

# configure PRESET: prepares build/PRESET.
configure() {
    install_packages g++ cmake ninja-build libgtest-dev libgmock-dev libbenchmark-dev
    cmake --preset "$1" >/dev/null
}

# build PRESET [TARGET...]: builds the targets, by default all, in build/PRESET.
build() {
    configure "$1"
    cmake --build --preset "$1" --parallel "$(nproc)" -- "${@:2}"
}

# prepare_windows: installs what the windows preset builds and runs with, and readies wine.
prepare_windows() {
    install_packages g++-mingw-w64-x86-64-posix wine64 googletest
    export WINEDEBUG=-all
    echo "Preparing wine"
    /usr/lib/wine/wine64 wineboot --init >/dev/null 2>&1
}

# Shared by the scripts: sourcing it stops on errors and changes to the project's folder.

set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."

# Exit status when packages are missing and there is no way to install them (EX_NOPERM).
readonly kCannotInstall=77

# install_packages PACKAGE...: installs those Debian packages that are missing, with sudo when not root.
# Without root, sudo or apt-get, it says what to install and exits before trying anything.
install_packages() {
    local package missing=() as_root=()
    for package in "$@"; do
        [[ $(dpkg-query -W -f='${db:Status-Status}' "$package" 2>/dev/null) == installed ]] || missing+=("$package")
    done
    ((${#missing[@]})) || return 0

    if ! command -v apt-get >/dev/null; then
        cannot_install "Install them with your system's package manager." "${missing[@]}"
    elif ((EUID != 0)); then
        command -v sudo >/dev/null ||
            cannot_install "There is no sudo here: as root, run 'apt-get update && apt-get install ${missing[*]}', or run $0 as root." \
                "${missing[@]}"
        as_root=(sudo)
    fi
    echo "Installing: ${missing[*]}"
    "${as_root[@]}" apt-get update -qq
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}"
}

# cannot_install ADVICE PACKAGE...: says which packages are missing and what to do about it, and exits.
cannot_install() {
    echo "$0 needs packages that are missing: ${*:2}" >&2
    echo "$1" >&2
    exit "$kCannotInstall"
}

# The packages that every preset's build needs. A script that needs more asks for them together with
# these, so that a user who must install them by hand is told the whole list at once.
readonly kBuildPackages=(g++ cmake ninja-build libgtest-dev libgmock-dev libbenchmark-dev)

# configure PRESET: prepares build/PRESET.
configure() {
    install_packages "${kBuildPackages[@]}"
    cmake --preset "$1" >/dev/null
}

# build PRESET [TARGET...]: builds the targets, by default all, in build/PRESET.
build() {
    configure "$1"
    cmake --build --preset "$1" --parallel "$(nproc)" -- "${@:2}"
}

# Each checkout runs its Windows programs in a wine prefix of its own, and so with a wine server of its
# own, which no other checkout's run waits for or ends.
export WINEPREFIX=${WINEPREFIX:-$PWD/build/wine}

# prepare_windows: installs what the windows preset builds and runs with, and readies wine. It sets the
# caller's EXIT trap.
prepare_windows() {
    install_packages "${kBuildPackages[@]}" g++-mingw-w64-x86-64-posix wine64 googletest
    export WINEDEBUG=-all
    mkdir -p "$WINEPREFIX"
    echo "Preparing wine"
    /usr/lib/wine/wine64 wineboot --init >/dev/null 2>&1
    # The prefix is only ready once the processes that its start-up left behind have ended.
    /usr/lib/wine/wineserver --wait
    # A server that ends whenever no program runs can be ending just as the next one connects to it, and
    # that program then fails to start. One server is kept for the whole run instead, and ended with it.
    /usr/lib/wine/wineserver --persistent
    trap '/usr/lib/wine/wineserver --kill' EXIT
}

# run_windows PROGRAM [ARGUMENT...]: runs a Windows program under wine64 the way the tests run.
run_windows() {
    cmake/toolchains/wine64-run.sh /usr/lib/wine/wine64 "$@"
}

# fail MESSAGE...: says what is wrong and stops.
fail() {
    echo "$*" >&2
    exit 1
}

# The boundaries of the seven deliverables in an installed package. A script that checks them defines
# how its system shows an installed library:
#   exports_of FILE: the names that the library at FILE exports, as the linker knows them;
#   demangle: the names on standard input, as C++ writes them;
#   libraries_linked_by FILE: the file names of the libraries that the library at FILE links against.
#
# check_deliverables PREFIX FOLDER SHARED_LIBRARY: checks the deliverables that lie in FOLDER of the
# package installed at PREFIX. SHARED_LIBRARY is the file name of a shared library, with %s for its
# name, as in lib%s.so.
check_deliverables() {
    local prefix=$1 folder=$1/$2 definitions geometry sections deliverable
    printf -v definitions "$3" ZELTDb
    printf -v geometry "$3" ZELXGeUtils
    printf -v sections "$3" ZELTUniShapeDef

    # Each deliverable's file, and the deliverables that it links against in the order of LC_ALL=C sort.
    local -A links=(
        [$definitions]=""
        [$sections]=""
        [$geometry]="ZELXAttribute.nmx"
        [ZELXAttribute.nmx]=""
        [ZELXFeature.nmx]="ZELXAttribute.nmx $geometry"
        [ZELXDbCore.nmx]=""
        [ZELRNmxAlgo.nmx]=""
    )
    for deliverable in "${!links[@]}"; do
        [[ -f $folder/$deliverable ]] || fail "The package has no $2/$deliverable"
        check_links "$deliverable"
        check_entry_functions "$deliverable"
        check_no_helper_is_exported "$deliverable"
    done
}

# The checks of one deliverable, by its file name, run inside check_deliverables and see its `prefix`,
# `folder` and `links`.

# The deliverables among those that a deliverable links against must be the ones that `links` gives.
check_links() {
    local linked
    linked=$(libraries_linked_by "$folder/$1" | LC_ALL=C sort |
        while read -r file; do [[ ! -v links[$file] ]] || echo "$file"; done | xargs)
    [[ $linked == "${links[$1]}" ]] || fail "$1 links against '$linked', not '${links[$1]}'"
}

check_entry_functions() {
    local exports
    exports=$(exports_of "$folder/$1")
    grep -qx kvrxGetApiVersion <<<"$exports" || fail "$1 does not export kvrxGetApiVersion"
    [[ $1 != *.nmx ]] || grep -qx kvrxEntryPoint <<<"$exports" || fail "$1 does not export kvrxEntryPoint"
}

# The classes, functions and variables that a library's exports name, without those of the standard
# library.
exported_names_of() {
    exports_of "$1" | demangle |
        sed -E 's/\[abi:[^]]*\]//g; :inner; s/<[^<>]*>//; t inner; s/(operator\b|\().*//; s/.* //' |
        grep -vE '^(std|__gnu_cxx)::' | grep -oE '\w+' | sort -u
}

# What no installed header names is an internal helper.
check_no_helper_is_exported() {
    local helpers
    helpers=$(comm -23 <(exported_names_of "$folder/$1") <(grep -rohE '\w+' "$prefix/include" | sort -u) | xargs)
    [[ -z $helpers ]] || fail "$1 exports internal helpers: $helpers"
}

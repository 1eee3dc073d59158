# What the scripts share. They build the CMake preset named by PRESET, "release" by default.
set -euo pipefail

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
preset=${PRESET:-release}
if [ "$preset" = release ]; then build=$root/build; else build=$root/build/$preset; fi

install_packages() {
    local package missing=() as_root=()
    for package in $(grep -v '^#' "$root/scripts/packages.txt"); do
        [ "$(dpkg-query -W -f='${db:Status-Status}' "$package" 2>/dev/null)" = installed ] || missing+=("$package")
    done
    [ ${#missing[@]} -gt 0 ] || return 0

    echo "Installing ${missing[*]}"
    [ "$(id -u)" -eq 0 ] || as_root=(sudo)
    "${as_root[@]}" apt-get update -qq
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}"
}

# build [TARGET...]: everything, unless targets are named.
build() {
    install_packages
    [ -f "$build/build.ninja" ] || cmake -S "$root" --preset "$preset" --log-level=WARNING
    cmake --build "$build" --parallel "${JOBS:-$(nproc)}" ${1:+--target "$@"}
}

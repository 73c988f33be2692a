#!/bin/bash
# tools/build.sh PRESET [TARGET...]: installs what is missing, then builds into build/PRESET/.
set -euo pipefail
cd "$(dirname "$0")/.."

is_installed() {
    # Node.js from other sources brings its own npm, which Debian's package would replace.
    [[ $1 == npm ]] && command -v npm >/dev/null && return
    [[ $(dpkg-query --show --showformat='${db:Status-Status}' "$1" 2>/dev/null) == installed ]]
}

is_debian_12() {
    grep -qsx 'ID=debian' /etc/os-release && grep -qsx 'VERSION_ID="12"' /etc/os-release
}

install_system_packages() {
    local package missing=() as_root=()
    while read -r package; do
        is_installed "$package" || missing+=("$package")
    done < <(grep '^[a-z]' packages.txt)
    ((${#missing[@]})) || return 0

    if ! is_debian_12; then
        echo "If the build fails, install what your system calls these Debian 12 packages: ${missing[*]}" >&2
        return
    fi
    echo "Installing ${missing[*]}"
    ((EUID == 0)) || as_root=(sudo)
    "${as_root[@]}" apt-get update
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install --yes --no-install-recommends "${missing[@]}"
}

install_font_and_icons() {
    npm ls >/dev/null 2>&1 || npm ci --ignore-scripts --no-audit --no-fund
}

preset=$1
shift
install_system_packages
install_font_and_icons
cmake --preset "$preset" --log-level=WARNING -DQUILLBROOK_WERROR="${QUILLBROOK_WERROR:-OFF}"
cmake --build "build/$preset" --target "${@:-all}"

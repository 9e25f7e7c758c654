# shellcheck shell=bash
# What the scripts share. Source it; don't run it.
set -euo pipefail

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)

# Wine takes its code page, and the encoding of file names, from the locale.
export LC_ALL=C.UTF-8
export WINEPREFIX="$root/build/wine"
export WINEDEBUG="${WINEDEBUG:--all}"
# A new prefix must ask for no download, and add nothing to the user's menus.
export WINEDLLOVERRIDES='mscoree,mshtml,winemenubuilder.exe='

fail() {
  echo "${0##*/}: $*" >&2
  exit 1
}

# Installs whichever are missing of the packages that every script needs, and of those named.
need_packages() {
  local package missing=() as_root=()
  for package in cmake ninja-build g++-mingw-w64-x86-64-posix googletest wine wine64 "$@"; do
    [[ $(dpkg-query -W -f='${db:Status-Status}' "$package" 2>/dev/null) == installed ]] ||
      missing+=("$package")
  done
  ((${#missing[@]} > 0)) || return 0

  ((EUID == 0)) || as_root=(sudo)
  echo "Installing Debian packages${as_root:+ through sudo}: ${missing[*]}"
  "${as_root[@]}" apt-get update -qq || true # One unreachable source need not stop us.
  quietly "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive \
    apt-get install -y --no-install-recommends "${missing[@]}"
}

# Runs a command, and shows what it printed only if it fails.
quietly() {
  local output
  output=$("$@" 2>&1) || {
    echo "$output" >&2
    fail "this failed: $*"
  }
}

# build PRESET [TARGET...]
build() {
  quietly cmake -S "$root" --preset "$1"
  quietly cmake --build "$root/build/$1" ${2:+--target "${@:2}"}
}

# A program takes seconds to start on a cold Wine server and next to nothing on a warm one. This
# server leaves by itself once it has been idle for a while. Its output goes nowhere, or whoever
# reads ours would wait for it.
start_wine() {
  mkdir -p "$WINEPREFIX"
  wineserver -p10 </dev/null &>/dev/null || true # Fails when one is running already.
  wine wineboot </dev/null &>/dev/null || fail "Wine does not start"
}

stop_wine() {
  wineserver -k &>/dev/null || true # Fails when none is running.
  wineserver -w &>/dev/null || true
}

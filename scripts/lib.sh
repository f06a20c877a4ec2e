# Shared by the scripts beside it. Sourcing it moves to the project's root.

set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."

jobs=${JOBS:-$(nproc)}

build_packages=(
  g++ make cmake pkg-config libssl-dev libcurl4-openssl-dev libsqlite3-dev nlohmann-json3-dev
  duktape-dev libgtest-dev libgmock-dev
)

fail() {
  echo "error: $1" >&2
  exit 1
}

# Installs those of the named Debian packages that are missing. Elsewhere it only names them.
require_packages() {
  if ! command -v apt-get >/dev/null; then
    echo "note: this needs your system's equivalent of these Debian packages: $*" >&2
    return
  fi

  local package missing=() as_root=()
  for package in "$@"; do
    if [[ $(dpkg-query -W -f='${db:Status-Status}' "$package" 2>/dev/null) != installed* ]]; then
      missing+=("$package")
    fi
  done
  ((${#missing[@]} > 0)) || return 0

  echo "Installing ${missing[*]}" >&2
  ((EUID == 0)) || as_root=(sudo)
  "${as_root[@]}" apt-get update -qq >&2
  "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive \
    apt-get install -y -qq --no-install-recommends "${missing[@]}" >&2
}

# build PRESET [TARGET...]
build() {
  local preset=$1
  shift
  require_packages "${build_packages[@]}"
  cmake --preset "$preset" --log-level=WARNING >/dev/null
  cmake --build --preset "$preset" --parallel "$jobs" ${1:+--target} "$@" >&2
}

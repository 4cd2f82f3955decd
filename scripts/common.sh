# Shared by scripts/play and scripts/test: installs what is missing, then
# configures and builds incrementally into build/ (or $QUILLABY_BUILD_DIR).
set -euo pipefail

ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
BUILD_DIR="${QUILLABY_BUILD_DIR:-$ROOT/build}"

# The load average of the last 1, 5 and 15 minutes, printed beside every figure.
load_average() { cut -d' ' -f1-3 /proc/loadavg; }

PACKAGES=(
  build-essential cmake ninja-build pkg-config
  libsdl2-dev libsdl2-image-dev libsdl2-ttf-dev libsdl2-mixer-dev
  libfontconfig-dev fonts-dejavu-core
  libsqlite3-dev libfmt-dev nlohmann-json3-dev gettext
  libgtest-dev libgmock-dev libbenchmark-dev
  clang libclang-rt-14-dev
  desktop-file-utils appstream
)
# What only the tests run: GNU parallel for the bot's shards, Chromium and
# xmllint for its report page.
TEST_PACKAGES=(parallel chromium libxml2-utils)

ensure_packages() {
  local missing=()
  for pkg in "${PACKAGES[@]}" "$@"; do
    dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null | grep -q "install ok installed" || missing+=("$pkg")
  done
  [ ${#missing[@]} -eq 0 ] && return 0
  if [ "$(id -u)" -eq 0 ]; then
    echo "Installing: ${missing[*]}"
    # One install at a time: CI runs scripts side by side.
    (
      flock 9
      apt-get update -qq
      DEBIAN_FRONTEND=noninteractive apt-get install -y -qq "${missing[@]}"
    ) 9>/tmp/quillaby-packages.lock
  else
    echo "These Debian packages are missing. Install them with:" >&2
    echo "  sudo apt-get install -y ${missing[*]}" >&2
    exit 1
  fi
}

build() {
  cmake -S "$ROOT" -B "$BUILD_DIR" -G Ninja "$@" >/dev/null
  cmake --build "$BUILD_DIR"
}

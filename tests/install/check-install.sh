#!/usr/bin/env bash
# Installs a build into a scratch root as a packager would and checks what
# lands there: every file and no other, icons of their named size, a menu entry
# and metainfo that validate, and an installed game that finds its assets.
#
#   check-install.sh BUILD_DIR SOURCE_DIR
set -euo pipefail
build=$1
source=$2
here="$(cd "$(dirname "$0")" && pwd)"
root="$(mktemp -d)"
trap 'rm -rf "$root"' EXIT

DESTDIR="$root" cmake --install "$build" --prefix /usr >/dev/null

expected="$(
  grep -v '^#' "$here/expected-files.txt"
  (cd "$source/assets" && find . -type f ! -name '*.md' | sed 's|^\./|usr/share/games/quillaby/|')
)"
actual="$(cd "$root" && find . ! -type d | sed 's|^\./||')"
if ! diff <(sort <<<"$expected") <(sort <<<"$actual"); then
  echo "the install tree differs from the expected one (< expected, > installed)" >&2
  exit 1
fi

# A PNG's width and height are the big-endian words at bytes 16 and 20.
png_size() {
  od -An -tu1 -j16 -N8 "$1" | awk '{ printf "%dx%d", $3 * 256 + $4, $7 * 256 + $8 }'
}
for icon in "$root"/usr/share/icons/hicolor/*x*/apps/org.quillaby.Quillaby.png; do
  folder="$(basename "$(dirname "$(dirname "$icon")")")"
  size="$(png_size "$icon")"
  if [ "$size" != "$folder" ]; then
    echo "$icon is $size, not $folder" >&2
    exit 1
  fi
done

entry="$root/usr/share/applications/org.quillaby.Quillaby.desktop"
desktop-file-validate "$entry"
appstreamcli validate --no-net "$root/usr/share/metainfo/org.quillaby.Quillaby.metainfo.xml" >/dev/null
if ! grep -qx 'Exec=/usr/games/quillaby' "$entry"; then
  echo "the menu entry does not start /usr/games/quillaby: $(grep '^Exec=' "$entry")" >&2
  exit 1
fi

# Run from the scratch root, far from the source tree: only the installed
# assets can be found.
"$root/usr/games/quillaby" --check-levels >/dev/null
"$root/usr/games/quillaby-check-levels" >/dev/null
echo "install tree, icons, menu entry and metainfo are sound"

# Shared by scripts/bench-start and scripts/bench-frames: builds what they run
# and re-runs the calling script inside one virtual X display.
source "$(dirname "${BASH_SOURCE[0]}")/common.sh"

# Stops with a clear message when the virtual display (or another tool) is missing.
require_tools() {
  local tool missing=()
  for tool in Xvfb xvfb-run "$@"; do
    command -v "$tool" >/dev/null || missing+=("$tool")
  done
  [ ${#missing[@]} -eq 0 ] && return 0
  echo "$(basename "$0"): ${missing[*]} not found, so there is no virtual display to measure in." >&2
  echo "  Install it with: apt-get install -y xvfb xauth xdotool" >&2
  exit 1
}

# The first display number tried (QUILLABY_XVFB_DISPLAY, default 99; the next
# free one is taken), so machines shared by several people can keep apart.
XVFB_FROM="${QUILLABY_XVFB_DISPLAY:-99}"
# Large enough for the biggest window measured.
XVFB_SCREEN=2600x1500x24

# Builds the targets and re-executes the script under xvfb-run (once).
enter_xvfb() {
  if [ -n "${QUILLABY_IN_XVFB:-}" ]; then return 0; fi
  cmake -S "$ROOT" -B "$BUILD_DIR" -G Ninja >/dev/null
  cmake --build "$BUILD_DIR" --target "$@" >/dev/null
  QUILLABY_IN_XVFB=1 exec xvfb-run -a -n "$XVFB_FROM" -s "-screen 0 $XVFB_SCREEN" "$0" "${SCRIPT_ARGS[@]}"
}

# Waits until FILE has a line "phase NAME ..." (at most 30 s); false otherwise.
wait_for_phase() {
  local file=$1 name=$2 tries=0
  until grep -q "^phase $name " "$file" 2>/dev/null; do
    tries=$((tries + 1))
    [ $tries -gt 600 ] && return 1
    sleep 0.05
  done
}

phase_ms() { awk -v name="$2" '$1 == "phase" && $2 == name { print $3; exit }' "$1"; }

# Private memory a process has written (Private_Dirty) in MB. Private_Clean
# is left out: it counts shared library code as private whenever no other
# process happens to map that library.
private_mb() {
  awk '/^Private_Dirty:/ { kb += $2 } END { printf "%.1f", kb / 1024 }' "/proc/$1/smaps_rollup"
}

# Ends a program that turns SIGTERM into a quit event and waits for it.
stop_program() {
  kill "$1" 2>/dev/null || true
  wait "$1" 2>/dev/null || true
}

median() { sort -n | awk '{ v[NR] = $1 } END { if (NR == 0) print "-"; else if (NR % 2) print v[(NR + 1) / 2]; else printf "%.2f\n", (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }

#!/bin/sh
# Prints how much of one processor core the game uses while a dealt Traditional board sits
# still: once in the 2D view, once in the 3D view with "Follow Me (Slow)" and the pointer at
# rest. Builds nothing: it runs the program of an existing build folder in a throw-away copy,
# with its own settings and user folders, under a virtual X display.
#
#   tools/measure-idle-cpu.sh [build-folder]     (default: build)
#   MEASURE_SECONDS=10 SETTLE_SECONDS=6 tools/measure-idle-cpu.sh
#   SHOT_DIR=/tmp/shots tools/measure-idle-cpu.sh   (also keeps a screenshot of each case)
#   TOOLBAR_3D_X=695 TOOLBAR_3D_Y=52 ...            (where the "2D-3D" button is, in the window)
#
# Needs xvfb-run and xdotool. The figure is the program's user + system time over the
# measured seconds, read from /proc/PID/stat.
set -eu

build=$(cd "${1:-build}" && pwd)
measure_seconds=${MEASURE_SECONDS:-10}
settle_seconds=${SETTLE_SECONDS:-6}

if [ ! -x "$build/mizuto" ]; then
  echo "no program at $build/mizuto: build the targets mizuto and mizuto_content first" >&2
  exit 2
fi
if [ -z "${DISPLAY:-}" ]; then
  exec xvfb-run -a -s "-screen 0 1280x1024x24" "$0" "$build"
fi

sandbox=$(mktemp -d "${TMPDIR:-/tmp}/mizuto-idle-XXXXXX")
program_pid=
cleanup() {
  if [ -n "$program_pid" ] && kill -0 "$program_pid" 2>/dev/null; then
    kill -KILL "$program_pid" 2>/dev/null || true
  fi
  rm -rf "$sandbox"
}
trap cleanup EXIT INT TERM

mkdir -p "$sandbox/program" "$sandbox/config" "$sandbox/run"
chmod 700 "$sandbox/run"
for entry in mizuto libpdrawex.so libmppsdk.so quil.dat Layouts Tilesets Small Backgrounds \
             Musics Sounds Skins Themes Languages Help Textures Savegame Favelay.ini; do
  if [ -e "$build/$entry" ]; then cp -R "$build/$entry" "$sandbox/program/"; fi
done
# The board comes from the command line, so the deal does not depend on the layout list.
cp "$build/Layouts/Traditional.lay" "$sandbox/Traditional.lay"

clock_ticks=$(getconf CLK_TCK)

# utime + stime of a process, in clock ticks (fields 14 and 15; the name in field 2 may hold
# spaces, so count from the closing parenthesis).
cpu_ticks() {
  sed 's/.*) //' "/proc/$1/stat" | awk '{ print $12 + $13 }'
}

# Starts the program, lets setup_action prepare the view, waits for the board to settle and
# prints the share of one core used over the measured seconds.
measure() {
  name=$1
  label=$2
  setup_action=$3
  printf '[Mizuto]\r\nCurrentVersion=Mizuto Devozidu 20.00\r\nFirstLaunch=2\r\nGo3D=0\r\nContemplation=4\r\n' \
    > "$sandbox/program/Miz20.00.ini"
  XDG_CONFIG_HOME="$sandbox/config" XDG_RUNTIME_DIR="$sandbox/run" SDL_AUDIODRIVER=dummy \
    "$sandbox/program/mizuto" "$sandbox/Traditional.lay" >"$sandbox/$name.log" 2>&1 &
  program_pid=$!
  window=
  waited=0
  while [ -z "$window" ]; do
    window=$(xdotool search --onlyvisible --pid "$program_pid" 2>/dev/null | head -n 1 || true)
    if [ -z "$window" ]; then
      waited=$((waited + 1))
      if [ "$waited" -gt 300 ] || ! kill -0 "$program_pid" 2>/dev/null; then
        echo "$label: the program showed no window" >&2
        cat "$sandbox/$name.log" >&2
        exit 1
      fi
      sleep 0.1
    fi
  done
  sleep 2
  $setup_action "$window"
  # The pointer rests over the board, away from the bars.
  xdotool mousemove --window "$window" 640 520
  sleep "$settle_seconds"
  before=$(cpu_ticks "$program_pid")
  sleep "$measure_seconds"
  after=$(cpu_ticks "$program_pid")
  if [ -n "${SHOT_DIR:-}" ]; then
    mkdir -p "$SHOT_DIR"
    import -window root "$SHOT_DIR/$name.png"
  fi
  awk -v label="$label" -v used=$((after - before)) -v hz="$clock_ticks" -v s="$measure_seconds" \
    'BEGIN { printf "%-32s %5.1f %% of one core over %d s\n", label, 100 * used / hz / s, s }'
  kill -TERM "$program_pid" 2>/dev/null || true
  waited=0
  while kill -0 "$program_pid" 2>/dev/null && [ "$waited" -lt 50 ]; do
    sleep 0.1
    waited=$((waited + 1))
  done
  kill -KILL "$program_pid" 2>/dev/null || true
  wait "$program_pid" 2>/dev/null || true
  program_pid=
}

stay_2d() { :; }

# The toolbar's "2D-3D" button; the stored contemplation mode is Follow Me (Slow).
go_3d() {
  xdotool mousemove --window "$1" "$toolbar_3d_x" "$toolbar_3d_y" click 1
  sleep 1
}
toolbar_3d_x=${TOOLBAR_3D_X:-695}
toolbar_3d_y=${TOOLBAR_3D_Y:-52}

measure 2d "2D, still board" stay_2d
measure 3d "3D Follow Me, still pointer" go_3d

#!/bin/sh
# Prints how much of one processor core the game uses while it waits for the player: on its start
# screen, on a dealt Traditional board sitting still (in the 2D view, and in the 3D view with
# "Follow Me (Slow)" and the pointer at rest), and on the board of every other game just
# started. Builds nothing: each case runs the program of an existing build folder in a fresh
# throw-away copy, with its own settings and user folders, under a virtual X display.
#
#   tools/measure-idle-cpu.sh [build-folder]     (default: build)
#   MEASURE_SECONDS=10 SETTLE_SECONDS=6 tools/measure-idle-cpu.sh
#   MUSIC=0 tools/measure-idle-cpu.sh            (music off; default MUSIC=1 keeps the program's
#                                                 default, music on, played into SDL's dummy
#                                                 audio driver)
#   CASES="start 2d 3d" tools/measure-idle-cpu.sh   (some of: start 2d 3d two rivers memory
#                                                    clicks slider hashira kumika; default all)
#   SHOT_DIR=/tmp/shots tools/measure-idle-cpu.sh   (also keeps a screenshot of each case)
#   TOOLBAR_3D_X=695 TOOLBAR_3D_Y=52 ...            (where the "2D-3D" button is, in the window)
#   TWO_PLAYERS_X=219 TWO_PLAYERS_Y=258 QUICK_TURNS_X=288 QUICK_TURNS_Y=343 ...
#                      (the start screen's "2 Players" button, the dialog's offline "Quick turns")
#
# The start screen is what the program shows when started without a layout. Solitaire starts on
# the layout given on the command line; the other games start at launch with "Begin game
# directly at startup" (StartDirectly=1) and the game's key as the stored board (BoardNumber),
# each on its default difficulty. Two players have no key: the case picks them on the start
# screen, offline with quick turns; their thinking-time clocks run. Hashira's columns fall by
# themselves. Needs xvfb-run and xdotool. The figure is the program's user + system time over
# the measured seconds, read from /proc/PID/stat.
set -eu

build=$(cd "${1:-build}" && pwd)
measure_seconds=${MEASURE_SECONDS:-10}
settle_seconds=${SETTLE_SECONDS:-6}
music=${MUSIC:-1}
cases=${CASES:-start 2d 3d two rivers memory clicks slider hashira kumika}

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
trap cleanup EXIT
trap 'exit 1' INT TERM

mkdir -p "$sandbox/pristine" "$sandbox/home" "$sandbox/cache"
for entry in mizuto libpdrawex.so libmppsdk.so quil.dat Layouts Tilesets Small Backgrounds \
             Musics Sounds Skins Themes Languages Help Textures Savegame Favelay.ini; do
  if [ -e "$build/$entry" ]; then cp -R "$build/$entry" "$sandbox/pristine/"; fi
done
# The board comes from the command line, so the deal does not depend on the layout list.
cp "$build/Layouts/Traditional.lay" "$sandbox/Traditional.lay"
# The two-player case listens for a network peer: away from the port other copies may use.
network_port=$((30000 + $$ % 20000))

clock_ticks=$(getconf CLK_TCK)

# utime + stime of a process, in clock ticks (fields 14 and 15; the name in field 2 may hold
# spaces, so count from the closing parenthesis).
cpu_ticks() {
  sed 's/.*) //' "/proc/$1/stat" 2>/dev/null | awk '{ print $12 + $13 }'
}

# The process runs: it exists and has not ended (an ended child stays a zombie until waited
# for, and kill -0 still reaches it).
alive() {
  [ -r "/proc/$1/stat" ] && [ "$(sed 's/.*) //' "/proc/$1/stat" 2>/dev/null | cut -c1)" != Z ]
}

# Stops the script, with what the program printed.
case_failed() {
  echo "$1: $2" >&2
  cat "$sandbox/$name.log" >&2
  exit 1
}

# Notes that the program ended by itself (something else on the machine may end it); the case
# starts again.
ended_early() {
  status=0
  wait "$program_pid" || status=$?
  program_pid=
  echo "$1: the program ended by itself (exit status $status), starting it again" >&2
  cat "$sandbox/$name.log" >&2
  return 1
}

# Starts the program in a fresh copy of its folder with the case's settings and argument, lets
# setup_action prepare the view, waits for it to settle and prints the share of one core used
# over the measured seconds. Returns 1 when the program ended by itself.
measure_once() {
  name=$1
  label=$2
  settings=$3
  argument=$4
  setup_action=$5
  rm -rf "$sandbox/program" "$sandbox/config" "$sandbox/run"
  cp -R "$sandbox/pristine" "$sandbox/program"
  mkdir -p "$sandbox/config" "$sandbox/run"
  chmod 700 "$sandbox/run"
  if [ "$music" = 0 ]; then settings="${settings}PlayMusic=0\r\n"; fi
  printf '[Mizuto]\r\nCurrentVersion=Mizuto Devozidu 20.00\r\nFirstLaunch=2\r\n%b' \
    "Go3D=0\r\nContemplation=4\r\n$settings" >"$sandbox/program/Miz20.00.ini"
  set --
  if [ -n "$argument" ]; then set -- "$argument"; fi
  HOME="$sandbox/home" XDG_CACHE_HOME="$sandbox/cache" XDG_CONFIG_HOME="$sandbox/config" \
    XDG_RUNTIME_DIR="$sandbox/run" SDL_AUDIODRIVER=dummy MIZUTO_PORT="$network_port" \
    "$sandbox/program/mizuto" "$@" >"$sandbox/$name.log" 2>&1 &
  program_pid=$!
  window=
  waited=0
  while [ -z "$window" ]; do
    window=$(xdotool search --onlyvisible --pid "$program_pid" 2>/dev/null | head -n 1 || true)
    if [ -z "$window" ]; then
      alive "$program_pid" || { ended_early "$label"; return 1; }
      waited=$((waited + 1))
      [ "$waited" -le 300 ] || case_failed "$label" "the program showed no window in 30 s"
      sleep 0.1
    fi
  done
  sleep 2
  if ! $setup_action "$window" || ! xdotool mousemove --window "$window" 640 520; then
    alive "$program_pid" || { ended_early "$label"; return 1; }
    case_failed "$label" "the pointer could not reach the window"
  fi
  # The pointer rests over the board (moved above), away from the bars.
  sleep "$settle_seconds"
  alive "$program_pid" || { ended_early "$label"; return 1; }
  before=$(cpu_ticks "$program_pid")
  sleep "$measure_seconds"
  after=$(cpu_ticks "$program_pid")
  alive "$program_pid" || { ended_early "$label"; return 1; }
  if [ -n "${SHOT_DIR:-}" ]; then
    mkdir -p "$SHOT_DIR"
    import -window root "$SHOT_DIR/$name.png"
  fi
  awk -v label="$label" -v used=$((after - before)) -v hz="$clock_ticks" -v s="$measure_seconds" \
    'BEGIN { printf "%-40s %5.1f %% of one core over %d s\n", label, 100 * used / hz / s, s }'
  kill -TERM "$program_pid" 2>/dev/null || true
  waited=0
  while alive "$program_pid" && [ "$waited" -lt 50 ]; do
    sleep 0.1
    waited=$((waited + 1))
  done
  kill -KILL "$program_pid" 2>/dev/null || true
  wait "$program_pid" 2>/dev/null || true
  program_pid=
}

# A case, started up to three times.
measure() {
  starts=1
  until measure_once "$@"; do
    starts=$((starts + 1))
    [ "$starts" -le 3 ] || case_failed "$2" "the program ended by itself three times"
  done
}

stay() { :; }

# The toolbar's "2D-3D" button; the stored contemplation mode is Follow Me (Slow).
go_3d() {
  xdotool mousemove --window "$1" "$toolbar_3d_x" "$toolbar_3d_y" click 1 || return 1
  sleep 1
}
toolbar_3d_x=${TOOLBAR_3D_X:-695}
toolbar_3d_y=${TOOLBAR_3D_Y:-52}

# The start screen's "2 Players", then the dialog's offline "Quick turns", which starts the
# match. The start screen opens once the program is ready: a little more time for it.
two_players() {
  sleep 2
  xdotool mousemove --window "$1" "$two_players_x" "$two_players_y" click 1 || return 1
  sleep 2
  xdotool mousemove --window "$1" "$quick_turns_x" "$quick_turns_y" click 1 || return 1
  sleep 1
}
two_players_x=${TWO_PLAYERS_X:-219}
two_players_y=${TWO_PLAYERS_Y:-258}
quick_turns_x=${QUICK_TURNS_X:-288}
quick_turns_y=${QUICK_TURNS_Y:-343}

# Begins the game of that key at launch.
directly() { printf 'StartDirectly=1\\r\\nBoardNumber=%s\\r\\n' "$1"; }

if [ "$music" = 0 ]; then
  echo "music off (MUSIC=0)"
else
  echo "music on, the program's default (MUSIC=0 turns it off)"
fi
for case in $cases; do
  case $case in
    start) measure start "Start screen" "" "" stay ;;
    2d) measure 2d "Solitaire 2D, still board" "" "$sandbox/Traditional.lay" stay ;;
    3d) measure 3d "Solitaire 3D Follow Me, still pointer" "" "$sandbox/Traditional.lay" go_3d ;;
    two) measure two "2 Players, quick turns, clocks running" "" "" two_players ;;
    rivers) measure rivers "Rivers, still board" "$(directly 1000)" "" stay ;;
    memory) measure memory "Memory, still board" "$(directly 1010)" "" stay ;;
    clicks) measure clicks "Clicks, still board" "$(directly 1020)" "" stay ;;
    slider) measure slider "Slider, still board" "$(directly 1030)" "" stay ;;
    hashira) measure hashira "Hashira, columns falling" "$(directly 1040)" "" stay ;;
    kumika) measure kumika "Kumika, still board" "$(directly 1050)" "" stay ;;
    *)
      echo "unknown case $case" >&2
      exit 2
      ;;
  esac
done

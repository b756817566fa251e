#!/bin/sh
# Compares how fast the game starts with two Mahjong solitaire programs of the distribution, and
# how much memory each holds once it is up. Builds nothing: it runs the program of an existing
# build folder in a throw-away copy.
#
#   tools/measure-startup.sh [build-folder]     (default: build)
#   STARTS=5 tools/measure-startup.sh           (measured starts of each program, default 5)
#   CACHES=cold tools/measure-startup.sh        (each start also gets empty caches)
#   KEEP=1 tools/measure-startup.sh             (keeps the folder: logs, captured bands)
#
# ours:   exec -> first frame of a dealt Traditional board (the layout is on the command line).
#         The program says nothing when that frame is on screen, so a band across the middle of
#         its window is captured with xwd over and over; the first capture that matches the
#         settled board (5 s after the window appears) dates the board. The figure is therefore
#         late by up to one capture, whose length is printed. exec -> visible window is printed
#         as well.
# peer A: kmahjongg, exec -> visible window.   peer B: gnome-mahjongg, exec -> visible window.
# Memory: VmRSS and Private_Dirty (/proc/PID/smaps_rollup) 5 s after the window appears.
#
# One Xvfb 1280x1024x24 for the whole run, Mesa's software GL (LIBGL_ALWAYS_SOFTWARE=1). One
# warm-up start of each, then the starts interleave: ours, A, B, ours, A, B, ... Every start has
# a fresh profile: a new copy of our program folder and its settings, new HOME and XDG folders,
# and its own D-Bus session bus. That bus activates no service, as on a desktop where the
# portal and accessibility services already run; otherwise they would start inside the peers'
# figures and outlive them. Caches (GL shaders, icons) are kept per program from the warm-up
# start on, like the file cache; CACHES=cold empties them for every start.
#
# Needs xvfb-run, xdotool, xwd (x11-apps), dbus-daemon, GNU date and the two peers.
set -eu

build=$(cd "${1:-build}" && pwd)
starts=${STARTS:-5}
caches=${CACHES:-warm}
settle_seconds=5

if [ ! -x "$build/mizuto" ]; then
  echo "no program at $build/mizuto: build the targets mizuto and mizuto_content first" >&2
  exit 2
fi
find_program() {
  command -v "$1" 2>/dev/null || { [ -x "/usr/games/$1" ] && echo "/usr/games/$1"; } || true
}
peer_a=$(find_program kmahjongg)
peer_b=$(find_program gnome-mahjongg)
if [ -z "$peer_a" ] || [ -z "$peer_b" ]; then
  echo "the peers are missing: sudo apt-get install -y kmahjongg gnome-mahjongg" >&2
  exit 2
fi
for tool in xvfb-run xdotool xwd dbus-daemon cmp od; do
  if ! command -v "$tool" >/dev/null 2>&1; then
    echo "$tool is missing (Debian packages xvfb, xdotool, x11-apps, dbus, diffutils)" >&2
    exit 2
  fi
done
# Always a display of our own, so that every program meets the same screen.
if [ -z "${MEASURE_STARTUP_DISPLAY:-}" ]; then
  MEASURE_STARTUP_DISPLAY=1 STARTS=$starts CACHES=$caches KEEP=${KEEP:-0} \
    exec xvfb-run -a -s "-screen 0 1280x1024x24 -nolisten tcp" "$0" "$build"
fi
export LIBGL_ALWAYS_SOFTWARE=1

work=$(mktemp -d "${TMPDIR:-/tmp}/mizuto-startup-XXXXXX")
case $work in *[[:space:]]*)
  echo "the temporary folder may not hold spaces: $work" >&2
  rm -rf "$work"
  exit 2
  ;;
esac
run_dir=
program_pid=
cleanup() {
  if [ -n "$run_dir" ]; then stop_run; fi
  if [ "${KEEP:-0}" = 1 ]; then echo "kept $work" >&2; else rm -rf "$work"; fi
}
trap cleanup EXIT
trap 'exit 1' INT TERM

mkdir -p "$work/pristine"
for entry in mizuto libpdrawex.so libmppsdk.so quil.dat Layouts Tilesets Small Backgrounds \
             Musics Sounds Skins Themes Languages Help Textures Savegame Favelay.ini; do
  if [ -e "$build/$entry" ]; then cp -R "$build/$entry" "$work/pristine/"; fi
done
cp "$build/Layouts/Traditional.lay" "$work/Traditional.lay"

now_ns() { date +%s%N; }
ms_between() { echo $((($2 - $1) / 1000000)); }

# The process runs: it exists and has not ended (an ended child stays a zombie until waited
# for, and kill -0 still reaches it).
alive() {
  [ -r "/proc/$1/stat" ] && [ "$(sed 's/.*) //' "/proc/$1/stat" 2>/dev/null | cut -c1)" != Z ]
}

# Every process of a start carries its folder in MEASURE_STARTUP_RUN, so whatever it left
# behind (its bus, a helper) is found by that mark and nothing else is touched.
processes_of_run() {
  grep -lzxF "MEASURE_STARTUP_RUN=$run_dir" /proc/[0-9]*/environ 2>/dev/null |
    sed 's|^/proc/||; s|/environ$||' || true
}

# TERM, five seconds to go, then KILL.
stop_program() {
  kill -TERM "$1" 2>/dev/null || true
  waited=0
  while alive "$1" && [ "$waited" -lt 50 ]; do
    sleep 0.1
    waited=$((waited + 1))
  done
  kill -KILL "$1" 2>/dev/null || true
  wait "$1" 2>/dev/null || true
}

# Ends the start's program, then whatever the start left behind.
stop_run() {
  if [ -n "$program_pid" ]; then stop_program "$program_pid"; fi
  program_pid=
  for pid in $(processes_of_run); do kill -TERM "$pid" 2>/dev/null || true; done
  sleep 0.2
  for pid in $(processes_of_run); do kill -KILL "$pid" 2>/dev/null || true; done
  run_dir=
}

# A new profile and session bus for one start; run_environment is what the program gets.
open_run() {
  run_dir=$work/run-$1
  rm -rf "$run_dir"
  mkdir -p "$run_dir/home" "$run_dir/config" "$run_dir/data" "$run_dir/runtime"
  chmod 700 "$run_dir/runtime"
  if [ "$caches" = cold ]; then cache=$run_dir/cache; else cache=$work/cache-$2; fi
  mkdir -p "$cache"
  cat >"$run_dir/bus.conf" <<END
<!DOCTYPE busconfig PUBLIC "-//freedesktop//DTD D-Bus Bus Configuration 1.0//EN"
 "http://www.freedesktop.org/standards/dbus/1.0/busconfig.dtd">
<busconfig>
  <type>session</type>
  <listen>unix:path=$run_dir/runtime/bus</listen>
  <policy context="default">
    <allow send_destination="*" eavesdrop="true"/>
    <allow eavesdrop="true"/>
    <allow own="*"/>
  </policy>
</busconfig>
END
  run_environment="MEASURE_STARTUP_RUN=$run_dir HOME=$run_dir/home"
  run_environment="$run_environment XDG_CONFIG_HOME=$run_dir/config XDG_DATA_HOME=$run_dir/data"
  run_environment="$run_environment XDG_CACHE_HOME=$cache XDG_RUNTIME_DIR=$run_dir/runtime"
  run_environment="$run_environment DBUS_SESSION_BUS_ADDRESS=unix:path=$run_dir/runtime/bus"
  # shellcheck disable=SC2086  # one word per variable
  env $run_environment dbus-daemon --config-file="$run_dir/bus.conf" --fork --print-address=1 \
    >/dev/null
}

# Starts the command in the background with the start's environment; the clock starts just
# before the exec.
launch() {
  (
    now_ns >"$run_dir/t0"
    # shellcheck disable=SC2086  # one word per variable
    exec env $run_environment "$@" >"$run_dir/log" 2>&1 </dev/null
  ) &
  program_pid=$!
}

# The program's first visible window. Returns 1 when the program ended, 2 after a minute.
wait_window() {
  deadline=$(($(now_ns) + 60000000000))
  while :; do
    found=$(xdotool search --onlyvisible --pid "$program_pid" 2>/dev/null | head -n 1 || true)
    if [ -n "$found" ]; then
      echo "$found"
      return 0
    fi
    alive "$program_pid" || return 1
    [ "$(now_ns)" -lt "$deadline" ] || return 2
    sleep 0.01
  done
}

# Stops the script, with what the program printed.
failed_start() {
  echo "$1" >&2
  if [ -f "$run_dir/log" ]; then cat "$run_dir/log" >&2; fi
  exit 1
}

# Notes that the program ended by itself (something else on the machine may end it) and clears
# the start away; the caller starts again.
ended_early() {
  status=0
  wait "$program_pid" || status=$?
  program_pid=
  echo "$1: the program ended by itself (exit status $status), starting it again" >&2
  cat "$run_dir/log" >&2
  stop_run
  return 1
}

# Runs a start function until it completes, three times at most.
with_retries() {
  tries=1
  until "$@"; do
    tries=$((tries + 1))
    [ "$tries" -le 3 ] || failed_start "$2: the program ended by itself three times"
  done
}

read_memory() {
  alive "$program_pid" || return 1
  rss=$(awk '/^VmRSS:/ { print $2 }' "/proc/$program_pid/status")
  dirty=$(awk '/^Private_Dirty:/ { sum += $2 } END { print sum + 0 }' \
    "/proc/$program_pid/smaps_rollup")
}

# Where the band lies in an xwd file of the window: 16 rows at 45 % of its height, across the
# middle of the board. The header is big-endian whatever the machine.
band_place() {
  od -An -tu1 -N80 -v "$1" | awk '
    { for (i = 1; i <= NF; i++) byte[n++] = $i }
    function field(i) {
      return ((byte[4 * i] * 256 + byte[4 * i + 1]) * 256 + byte[4 * i + 2]) * 256 + byte[4 * i + 3]
    }
    END {
      header = field(0); height = field(5); line = field(12); colours = field(19)
      print header + 12 * colours + int(height * 45 / 100) * line + 1, 16 * line
    }'
}

capture_band() {
  xwd -id "$window" -silent 2>/dev/null | tail -c "+$band_offset" | head -c "$band_length" \
    >"$1" || true
}

# The share of the band's bytes that differ, in percent.
band_difference() {
  differing=$(cmp -l "$1" "$2" 2>/dev/null | wc -l)
  echo $((differing * 100 / band_length))
}

has_picture() {
  [ -s "$1" ] && [ "$(tr -d '\000' <"$1" | head -c 1 | wc -c)" -gt 0 ]
}

# Starts our program on the Traditional board. Sets window_ms, board_ms, capture_ms, rss, dirty.
start_ours() {
  open_run "$1" ours
  cp -R "$work/pristine" "$run_dir/program"
  printf '[Mizuto]\r\nCurrentVersion=Mizuto Devozidu 20.00\r\nFirstLaunch=2\r\n' \
    >"$run_dir/program/Miz20.00.ini"
  mkdir "$run_dir/bands"
  run_environment="$run_environment SDL_AUDIODRIVER=dummy"
  launch "$run_dir/program/mizuto" "$work/Traditional.lay"
  found=0
  window=$(wait_window) || found=$?
  if [ "$found" = 1 ]; then ended_early ours; return 1; fi
  [ "$found" = 0 ] || failed_start "ours: no window within a minute"
  shown=$(now_ns)
  start=$(cat "$run_dir/t0")
  xwd -id "$window" -silent >"$run_dir/first.xwd" 2>/dev/null || true
  # shellcheck disable=SC2046  # two numbers
  set -- $(band_place "$run_dir/first.xwd")
  band_offset=$1
  band_length=$2
  [ "$band_length" -gt 0 ] || failed_start "ours: the window could not be captured"
  captures=0
  until_ns=$((shown + settle_seconds * 1000000000))
  while :; do
    moment=$(now_ns)
    [ "$moment" -lt "$until_ns" ] || break
    capture_band "$run_dir/bands/$captures"
    echo "$captures $moment" >>"$run_dir/bands/list"
    captures=$((captures + 1))
  done
  read_memory || { ended_early ours; return 1; }
  capture_band "$run_dir/reference"
  # The first capture with a picture is the splash; a reference that still matches it means
  # the board came late: wait for it to come and settle.
  splash=
  index=0
  while [ "$index" -lt "$captures" ] && [ -z "$splash" ]; do
    if has_picture "$run_dir/bands/$index"; then splash=$run_dir/bands/$index; fi
    index=$((index + 1))
  done
  if [ -n "$splash" ] && [ "$(band_difference "$splash" "$run_dir/reference")" -le 25 ]; then
    late_polls=0
    while [ "$(band_difference "$splash" "$run_dir/reference")" -le 25 ]; do
      late_polls=$((late_polls + 1))
      alive "$program_pid" || { ended_early ours; return 1; }
      [ "$late_polls" -le 600 ] || failed_start "ours: no board within a minute"
      moment=$(now_ns)
      capture_band "$run_dir/bands/$captures"
      echo "$captures $moment" >>"$run_dir/bands/list"
      captures=$((captures + 1))
      cp "$run_dir/bands/$((captures - 1))" "$run_dir/reference"
      sleep 0.1
    done
    sleep 1
    capture_band "$run_dir/reference"
  fi
  board=
  while read -r index moment; do
    if has_picture "$run_dir/bands/$index" &&
       [ "$(band_difference "$run_dir/bands/$index" "$run_dir/reference")" -le 25 ]; then
      board=$moment
      break
    fi
  done <"$run_dir/bands/list"
  [ -n "$board" ] || failed_start "ours: no capture matched the settled board"
  capture_ms=$(awk 'NR > 1 { print int(($2 - last) / 1000000) } { last = $2 }' \
    "$run_dir/bands/list" | median)
  window_ms=$(ms_between "$start" "$shown")
  board_ms=$(ms_between "$start" "$board")
  stop_run
}

# Starts a peer. Sets window_ms, rss, dirty.
start_peer() {
  open_run "$1" "$2"
  launch "$3"
  found=0
  window=$(wait_window) || found=$?
  if [ "$found" = 1 ]; then ended_early "$2"; return 1; fi
  [ "$found" = 0 ] || failed_start "$2: no window within a minute"
  shown=$(now_ns)
  start=$(cat "$run_dir/t0")
  sleep "$settle_seconds"
  read_memory || { ended_early "$2"; return 1; }
  window_ms=$(ms_between "$start" "$shown")
  stop_run
}

median() {
  tr ' ' '\n' | grep -v '^$' | sort -n | awk '{ v[NR] = $1 }
    END { if (NR % 2) print v[(NR + 1) / 2]; else print (v[NR / 2] + v[NR / 2 + 1]) / 2 }'
}
mib() { awk -v kb="$1" 'BEGIN { printf "%.1f MiB", kb / 1024 }'; }
version_of() { dpkg-query -W -f '${Version}' "$1" 2>/dev/null || echo "?"; }

echo "Start-up: $starts starts of each program, interleaved after one warm-up start of each"
echo "Xvfb 1280x1024x24, Mesa software GL, a fresh profile for every start, caches $caches"
echo "peer A: kmahjongg $(version_of kmahjongg)," \
  "peer B: gnome-mahjongg $(version_of gnome-mahjongg)"

with_retries start_ours warm-ours
with_retries start_peer warm-a peer-a "$peer_a"
with_retries start_peer warm-b peer-b "$peer_b"

ours_window='' ours_board='' ours_capture='' ours_rss='' ours_dirty=''
a_window='' a_rss='' a_dirty=''
b_window='' b_rss='' b_dirty=''
round=1
while [ "$round" -le "$starts" ]; do
  with_retries start_ours "ours-$round"
  ours_window="$ours_window $window_ms" ours_board="$ours_board $board_ms"
  ours_capture="$ours_capture $capture_ms" ours_rss="$ours_rss $rss" ours_dirty="$ours_dirty $dirty"
  with_retries start_peer "a-$round" peer-a "$peer_a"
  a_window="$a_window $window_ms" a_rss="$a_rss $rss" a_dirty="$a_dirty $dirty"
  with_retries start_peer "b-$round" peer-b "$peer_b"
  b_window="$b_window $window_ms" b_rss="$b_rss $rss" b_dirty="$b_dirty $dirty"
  round=$((round + 1))
done

# One line of times: the label, the median, every start.
time_row() { printf '%-40s %6s ms  %s\n' "$1" "$(echo "$2" | median)" "${2# }"; }
# One line of memory: the label, the medians of VmRSS and Private_Dirty.
memory_row() {
  printf '%-40s %12s %14s\n' "$1" "$(mib "$(echo "$2" | median)")" "$(mib "$(echo "$3" | median)")"
}

echo
printf '%-40s %9s   %s\n' "exec -> ..." "median" "every start (ms)"
time_row "ours: first frame of the dealt board" "$ours_board"
time_row "ours: visible window" "$ours_window"
time_row "peer A (kmahjongg): visible window" "$a_window"
time_row "peer B (gnome-mahjongg): visible window" "$b_window"
awk -v ours="$(echo "$ours_board" | median)" -v peer="$(echo "$a_window" | median)" \
  'BEGIN { printf "ours (board) / peer A (window): %.2f   (goal: <= 0.30)\n", ours / peer }'
echo "(the board is dated by captures of the window, $(echo "$ours_capture" | median) ms apart)"
echo
printf '%-40s %12s %14s\n' "memory 5 s after the window, medians" "VmRSS" "Private_Dirty"
memory_row "ours" "$ours_rss" "$ours_dirty"
memory_row "peer A (kmahjongg)" "$a_rss" "$a_dirty"
memory_row "peer B (gnome-mahjongg)" "$b_rss" "$b_dirty"

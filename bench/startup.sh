#!/bin/bash
# Start-up time of the game in a window: from starting gustpanda to its first frame on screen
# (the log line it writes then), over RUNS starts after one that is not counted, under a
# virtual display unless one is set. Prints each start, the median and the load average.
# The starts share one data folder, so that all but the first find what an earlier start
# left there (a warm start); STARTUP_FRESH=1 gives each start an empty one of its own.
# With FLOOR (the floor program, bench/floor.c built), each round starts the game and then the
# floor, whose starts and median are printed too, on lines that begin with "floor".
#   [STARTUP_FRESH=1] bench/startup.sh [BUILD_DIR] [RUNS] [FLOOR]
set -euo pipefail
build=${1:-build}
runs=${2:-10}
floor=${3:-}
if [ -z "${DISPLAY:-}" ]; then
  exec xvfb-run -a -s "-screen 0 1280x1024x24" "$0" "$build" "$runs" "$floor"
fi
root=$(mktemp -d)
trap 'rm -rf "$root"' EXIT
data=$root/data
mkdir "$data"

# One start of a command in milliseconds, or nothing when it never said it showed a frame.
# grep reads what it writes as it comes and stops at the line; cat then reads to its end.
time_start() {
  local started shown=""
  started=$EPOCHREALTIME
  exec 3< <(exec "$@" 2>&1)
  if grep -q -m 1 -F "The first frame is on screen." <&3; then shown=$EPOCHREALTIME; fi
  cat <&3 > /dev/null
  exec 3<&-
  [ -n "$shown" ] && awk -v a="$started" -v b="$shown" 'BEGIN { printf "%.1f\n", (b - a) * 1000 }'
}

start_game() {
  if [ "${STARTUP_FRESH:-0}" = 1 ]; then data=$(mktemp -d -p "$root"); fi
  time_start "$build/gustpanda" --data-dir "$data" --frames 1
}

# The starts' times, then their median, minimum and maximum, on lines that begin with `prefix`.
report() {
  local prefix=$1
  shift
  printf '%sstart-up to the first frame (ms): %s\n' "$prefix" "$*"
  printf '%s\n' "$@" | sort -n | awk -v prefix="$prefix" '{ t[NR] = $1 } END {
    median = NR % 2 ? t[(NR + 1) / 2] : (t[NR / 2] + t[NR / 2 + 1]) / 2
    printf "%smedian %.1f ms, min %.1f, max %.1f over %d starts\n", prefix, median, t[1], t[NR], NR }'
}

start_game > /dev/null || { echo "startup: $build/gustpanda showed no frame" >&2; exit 1; }
if [ -n "$floor" ]; then time_start "$floor" > /dev/null || { echo "startup: $floor showed no frame" >&2; exit 1; }; fi
times=() floors=()
for ((i = 0; i < runs; i++)); do
  times+=("$(start_game)")
  if [ -n "$floor" ]; then floors+=("$(time_start "$floor")"); fi
done
report "" "${times[@]}"
if [ -n "$floor" ]; then report "floor " "${floors[@]}"; fi
echo "load average: $(cut -d' ' -f1-3 /proc/loadavg)"

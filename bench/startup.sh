#!/bin/bash
# Start-up time of the game in a window: from starting gustpanda to its first frame on screen
# (the log line it writes then), over RUNS starts after one that is not counted, under a
# virtual display unless one is set. Prints each start, the median and the load average.
# The starts share one data folder, so that all but the first find what an earlier start
# left there (a warm start); STARTUP_FRESH=1 gives each start an empty one of its own.
#   [STARTUP_FRESH=1] bench/startup.sh [BUILD_DIR] [RUNS]
set -euo pipefail
build=${1:-build}
runs=${2:-10}
if [ -z "${DISPLAY:-}" ]; then
  exec xvfb-run -a -s "-screen 0 1280x1024x24" "$0" "$build" "$runs"
fi
root=$(mktemp -d)
trap 'rm -rf "$root"' EXIT
data=$root/data
mkdir "$data"

# One start in milliseconds, or nothing when the game never said it showed a frame. grep reads
# what the game writes as it comes and stops at the line; cat then reads to the game's end.
start_once() {
  local started shown=""
  if [ "${STARTUP_FRESH:-0}" = 1 ]; then data=$(mktemp -d -p "$root"); fi
  started=$EPOCHREALTIME
  exec 3< <(exec "$build/gustpanda" --data-dir "$data" --frames 1 2>&1)
  if grep -q -m 1 -F "The first frame is on screen." <&3; then shown=$EPOCHREALTIME; fi
  cat <&3 > /dev/null
  exec 3<&-
  [ -n "$shown" ] && awk -v a="$started" -v b="$shown" 'BEGIN { printf "%.1f\n", (b - a) * 1000 }'
}

start_once > /dev/null || { echo "startup: $build/gustpanda showed no frame" >&2; exit 1; }
times=()
for ((i = 0; i < runs; i++)); do
  times+=("$(start_once)")
done
printf 'start-up to the first frame (ms): %s\n' "${times[*]}"
printf '%s\n' "${times[@]}" | sort -n | awk '{ t[NR] = $1 } END {
  median = NR % 2 ? t[(NR + 1) / 2] : (t[NR / 2] + t[NR / 2 + 1]) / 2
  printf "median %.1f ms, min %.1f, max %.1f over %d starts\n", median, t[1], t[NR], NR }'
echo "load average: $(cut -d' ' -f1-3 /proc/loadavg)"

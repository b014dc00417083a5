#!/bin/bash
# An idle window: the CPU (cores: user and system time over a 10-second span that starts 2 s
# after the start) and the resident memory at its end, for the game on its menu and for the
# floor program (bench/floor.c) alternately, RUNS times each, under a virtual display unless
# one is set. Arguments after the runs go to both (--vsync off, say). Prints each run, the
# medians, and the load average.
#   bench/idle.sh BUILD_DIR FLOOR_PROGRAM [RUNS] [ARGUMENT ...]
set -euo pipefail
build=$1
floor=$2
runs=${3:-3}
shift $(($# < 3 ? $# : 3))
if [ -z "${DISPLAY:-}" ]; then
  exec xvfb-run -a -s "-screen 0 1280x1024x24" "$0" "$build" "$floor" "$runs" "$@"
fi
data=$(mktemp -d)
trap 'rm -rf "$data"' EXIT
ticks=$(getconf CLK_TCK)

# The CPU time of a process so far, in clock ticks: its user and system time.
cpu_ticks() { awk '{ sub(/^.*\) /, ""); print $12 + $13 }' "/proc/$1/stat"; }

# One run of a command: "CORES RSS_MB".
measure() {
  "$@" > /dev/null 2>&1 &
  local pid=$! before after rss
  sleep 2
  before=$(cpu_ticks "$pid")
  sleep 10
  after=$(cpu_ticks "$pid")
  rss=$(awk '/^VmRSS/ { printf "%.1f", $2 / 1024 }' "/proc/$pid/status")
  kill -TERM "$pid"
  wait "$pid" || true
  awk -v a="$before" -v b="$after" -v t="$ticks" -v r="$rss" 'BEGIN { printf "%.3f %s\n", (b - a) / t / 10, r }'
}

median() { sort -n | awk '{ v[NR] = $1 } END { print NR % 2 ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }

game=() floors=()
for ((i = 0; i < runs; i++)); do
  game+=("$(measure "$build/gustpanda" --data-dir "$data" "$@")")
  floors+=("$(measure "$floor" --seconds 14 "$@")")
  printf 'run %d: game %s cores %s MB, floor %s cores %s MB\n' "$((i + 1))" ${game[-1]} ${floors[-1]}
done
gameCores=$(printf '%s\n' "${game[@]}" | cut -d' ' -f1 | median)
gameRss=$(printf '%s\n' "${game[@]}" | cut -d' ' -f2 | median)
floorCores=$(printf '%s\n' "${floors[@]}" | cut -d' ' -f1 | median)
floorRss=$(printf '%s\n' "${floors[@]}" | cut -d' ' -f2 | median)
awk -v gc="$gameCores" -v fc="$floorCores" -v gr="$gameRss" -v fr="$floorRss" 'BEGIN {
  printf "median: game %.3f cores, %.1f MB; floor %.3f cores, %.1f MB; cores %.2fx the floor, memory the floor + %.1f MB\n",
    gc, gr, fc, fr, (fc > 0 ? gc / fc : 0), gr - fr }'
echo "load average: $(cut -d' ' -f1-3 /proc/loadavg)"

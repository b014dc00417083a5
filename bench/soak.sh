#!/bin/bash
# Soak: an hour of game time (and more) of `gustpanda sim` with each bot, with and without
# continues, over SEEDS seeds (1 ... SEEDS), pinned to one core. For every game-time mark it
# prints the largest count any of those sims reached by then: pending tasks, scene objects,
# components and resident memory (KiB), and then the load average.
#   bench/soak.sh [BUILD_DIR] [SEEDS] [CORE]
set -euo pipefail
build=${1:-build}
seeds=${2:-3}
core=${3:-0}
marks=60,600,3600
data=$(mktemp -d)
trap 'rm -rf "$data"' EXIT

# Runs enough for an hour of game time: the idle and random bots lose a run in 15 to 25 game
# seconds (menus included), the perfect one in about 300.
runs_of() { [ "$1" = perfect ] && echo 30 || echo 400; }

printf "%-18s %8s %11s %11s %14s %10s\n" sim t max_pending max_objects max_components max_rss_kb
for bot in idle random perfect; do
  for continues in "" --continue; do
    lines=$(for ((seed = 1; seed <= seeds; seed++)); do
      taskset -c "$core" "$build/gustpanda" sim --runs "$(runs_of "$bot")" --bot "$bot" $continues --seed "$seed" \
        --stats "$marks" --data-dir "$data" | grep '^stats '
    done)
    for mark in ${marks//,/ }; do
      # The line of each sim at the mark is the first whose time reached it.
      echo "$lines" | awk -v mark="$mark" -v name="$bot${continues:+ +continue}" '
        { for (i = 2; i <= NF; i++) { split($i, kv, "="); v[kv[1]] = kv[2] } }
        v["t"] + 0 >= mark + 0 && v["t"] + 0 < mark + 1 {
          if (v["max_pending"] > p) p = v["max_pending"]; if (v["max_objects"] > o) o = v["max_objects"]
          if (v["max_components"] > c) c = v["max_components"]; if (v["max_rss_kb"] > r) r = v["max_rss_kb"]; n++ }
        END { if (n == 0) { print "soak: no sim reached " mark " s" > "/dev/stderr"; exit 1 }
              printf "%-18s %7ds %11d %11d %14d %10d\n", name, mark, p, o, c, r }'
    done
  done
done
echo "load average: $(cut -d' ' -f1-3 /proc/loadavg)"

#!/bin/sh
# Checks that web/compat/charconv reads numbers as the desktop's library does: the same table
# of texts through both, the web's under node, must print the same results, bit for bit.
#   web/compat/check/from-chars.sh [WORK_DIR]
set -eu
here=$(cd "$(dirname "$0")" && pwd)
work=${1:-$(mktemp -d)}
mkdir -p "$work"
g++ -std=c++20 -O2 "$here/FromCharsTable.cpp" -o "$work/table-desktop"
NODE_PATH=/usr/share/nodejs em++ -std=c++20 -O2 -pthread -fexceptions -isystem "$here/.." \
  "$here/FromCharsTable.cpp" -o "$work/table.js" -sPTHREAD_POOL_SIZE=1 -sEXIT_RUNTIME=1
"$work/table-desktop" >"$work/desktop.txt"
node --no-experimental-fetch "$work/table.js" >"$work/web.txt"
if ! diff "$work/desktop.txt" "$work/web.txt"; then
  echo "from-chars: the web's from_chars differs from the desktop's (above)" >&2
  exit 1
fi
echo "from-chars: $(wc -l <"$work/web.txt") results alike"

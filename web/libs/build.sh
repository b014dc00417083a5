#!/bin/bash
# Builds the libraries of the browser build from Debian 12's source packages with Debian's
# Emscripten (-pthread -O2, static only), into CACHE_DIR/KEY/, KEY being a hash of this script,
# the list of packages, the smoke test and the compiler's version. A complete KEY folder is reused
# as it is; CACHE_DIR/prefix points at it, and the last line of the output is its absolute path
# (the progress goes to standard error, so that a caller taking the path still shows it).
#
#   web/libs/build.sh CACHE_DIR [JOBS]
#
# The sources are fetched once into CACHE_DIR/sources with a private apt state in
# CACHE_DIR/apt (the system's apt configuration is left alone) and unpacked by dpkg-source,
# which applies Debian's patches. Each library builds into CACHE_DIR/KEY.partial, which becomes
# KEY only once every library is in it and the smoke test has linked against it and run.
set -euo pipefail

Here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
readonly Me="web/libs/build.sh"

fail() {
  echo "$Me: $*" >&2
  exit 1
}

if [ $# -lt 1 ] || [ $# -gt 2 ]; then
  fail "usage: $Me CACHE_DIR [JOBS]"
fi
mkdir -p "$1" || fail "cannot create the cache folder $1"
Cache=$(cd "$1" && pwd)
readonly Jobs=${2:-$(nproc)}
[[ $Jobs =~ ^[1-9][0-9]*$ ]] || fail "JOBS must be a positive number, not '$Jobs'"

for tool in emcc emar emranlib emcmake emconfigure emmake cmake ninja make pkg-config \
  apt-get dpkg-source gcc tclsh perl flock node; do
  command -v "$tool" >/dev/null || fail "$tool is missing: run scripts/setup-web"
done

# Debian's emcc needs node's modules for its optimiser at -O2.
export NODE_PATH=/usr/share/nodejs
readonly Flags="-pthread -O2"

# Our name, the source package and its version, in build order.
mapfile -t Packages < <(grep -v -e '^#' -e '^[[:space:]]*$' "$Here/packages.txt")

key=$(
  cd "$Here"
  {
    cat build.sh packages.txt smoke.c
    emcc --version | head -n 1
  } | sha256sum | cut -c1-16
)
readonly Key=$key
readonly Prefix=$Cache/$Key

publish() {
  ln -sfn "$Key" "$Cache/prefix.new"
  mv -T "$Cache/prefix.new" "$Cache/prefix"
  echo "$Prefix"
}

# One run at a time builds into a cache; a second one waits, then finds the prefix complete.
exec 9>"$Cache/lock"
flock 9

if [ -d "$Prefix" ]; then
  publish
  exit 0
fi

readonly Work=$Cache/$Key.partial
readonly Stage=$Work/prefix
rm -rf "$Work"
mkdir -p "$Stage/include" "$Stage/lib/pkgconfig" "$Work/src" "$Work/logs"

# The earlier libraries are found by the later ones' configure steps.
export PKG_CONFIG_LIBDIR=$Stage/lib/pkgconfig
export PKG_CONFIG_PATH='' EM_PKG_CONFIG_PATH=$Stage/lib/pkgconfig
export CFLAGS=$Flags CXXFLAGS=$Flags LDFLAGS=-pthread

apt_options=(
  -o Dir::Etc::SourceList=/dev/null
  -o Dir::Etc::SourceParts="$Cache/apt/sources"
  -o Dir::State::Lists="$Cache/apt/lists"
  -o Dir::Cache="$Cache/apt/cache"
)
# As root apt would hand downloads to its sandbox user, who cannot write the cache.
[ "$(id -u)" -ne 0 ] || apt_options+=(-o APT::Sandbox::User=root)

apt_updated=false
private_apt_update() {
  $apt_updated && return
  mkdir -p "$Cache/apt/sources" "$Cache/apt/lists/partial" "$Cache/apt/cache/archives/partial"
  cat >"$Cache/apt/sources/debian.sources" <<'EOF'
Types: deb-src
URIs: http://deb.debian.org/debian
Suites: bookworm bookworm-updates
Components: main
Signed-By: /usr/share/keyrings/debian-archive-keyring.gpg

Types: deb-src
URIs: http://deb.debian.org/debian-security
Suites: bookworm-security
Components: main
Signed-By: /usr/share/keyrings/debian-archive-keyring.gpg
EOF
  apt-get "${apt_options[@]}" -qq update || fail "apt-get update of the private source lists failed"
  apt_updated=true
}

# The versions of a source package that the private lists know, one a line.
known_versions() {
  apt-cache "${apt_options[@]}" showsrc "$1" 2>/dev/null | sed -n 's/^Version: //p' || true
}

# The newest of the versions given one a line, or nothing.
newest_of() {
  local newest="" version
  while read -r version; do
    if [ -z "$newest" ] || dpkg --compare-versions "$version" gt "$newest"; then newest=$version; fi
  done
  echo "$newest"
}

# Fetches a source package once into CACHE_DIR/sources/PACKAGE_VERSION and prints that folder.
# When Debian has replaced the version asked for (a security update removes the one before),
# the newest one is fetched instead, with a warning, so that the build goes on.
fetch() {
  local -r package=$1 asked=$2
  local version=$asked
  local dir=$Cache/sources/${package}_${version}
  if [ ! -d "$dir" ]; then
    private_apt_update
    local known
    known=$(known_versions "$package")
    if ! grep -Fxq -- "$version" <<<"$known"; then
      version=$(newest_of <<<"$known")
      [ -n "$version" ] || fail "Debian has no source package $package"
      echo "$Me: warning: Debian no longer has $package $asked; building $version, the newest it has (update web/libs/packages.txt)" >&8
      dir=$Cache/sources/${package}_${version}
    fi
  fi
  if [ ! -d "$dir" ]; then
    local -r download=$dir.download
    rm -rf "$download"
    mkdir -p "$download"
    (cd "$download" && apt-get "${apt_options[@]}" -qq source --download-only "$package=$version") >&2 ||
      fail "cannot fetch the source package $package $version"
    mv -T "$download" "$dir"
  fi
  echo "$dir"
}

# Unpacks a fetched source package, Debian's patches applied, into the work folder.
unpack() {
  local -r name=$1 dir=$2
  local -r dsc=$(find "$dir" -maxdepth 1 -name '*.dsc' | head -n 1)
  dpkg-source -x "$dsc" "$Work/src/$name" >/dev/null
}

# The staged prefix moves on completion, so every .pc file names its prefix relative to itself;
# and as every library is static, what a .pc calls private is needed by each link.
fix_pc_files() {
  local pc
  for pc in "$Stage"/lib/pkgconfig/*.pc; do
    awk -v stage="$Stage" '
      BEGIN { print "prefix=${pcfiledir}/../.." }
      /^prefix=/ { next }
      /^exec_prefix=/ { print "exec_prefix=${prefix}"; next }
      { gsub(stage, "${prefix}") }
      /^(Requires|Libs)(\.private)?:/ {
        field = $0; sub(/:.*/, "", field); sub(/\.private/, "", field)
        value = $0; sub(/^[^:]*:[ \t]*/, "", value)
        if (value != "") merged[field] = merged[field] (merged[field] == "" ? "" : " ") value
        next
      }
      { print }
      END {
        if (merged["Requires"] != "") print "Requires: " merged["Requires"]
        if (merged["Libs"] != "") print "Libs: " merged["Libs"]
      }' "$pc" >"$pc.new"
    mv "$pc.new" "$pc"
  done
}

write_pc() {
  local -r file=$1 name=$2 version=$3 cflags=$4 libs=$5 requires=${6:-}
  cat >"$Stage/lib/pkgconfig/$file.pc" <<EOF
prefix=\${pcfiledir}/../..
libdir=\${prefix}/lib
includedir=\${prefix}/include

Name: $name
Description: $name, built for the browser
Version: $version
Requires: $requires
Libs: -L\${libdir} $libs
Cflags: $cflags
EOF
}

cmake_build() {
  local -r src=$1
  shift
  emcmake cmake -S "$src" -B "$src/build-web" -G Ninja -Wno-dev \
    -DCMAKE_BUILD_TYPE=Release -DCMAKE_C_FLAGS_RELEASE="-DNDEBUG" -DCMAKE_CXX_FLAGS_RELEASE="-DNDEBUG" \
    -DCMAKE_INSTALL_PREFIX="$Stage" -DCMAKE_PREFIX_PATH="$Stage" -DCMAKE_FIND_ROOT_PATH="$Stage" \
    -DBUILD_SHARED_LIBS=OFF "$@"
  cmake --build "$src/build-web" -j "$Jobs"
  cmake --install "$src/build-web"
}

build_zlib() {
  cd "$1"
  emconfigure ./configure --static --prefix="$Stage"
  emmake make -j "$Jobs" libz.a
  emmake make install-libs
  install -m 644 zlib.h zconf.h "$Stage/include/"
}

build_bzip2() {
  cd "$1"
  make -j "$Jobs" libbz2.a CC=emcc AR=emar RANLIB=emranlib CFLAGS="$Flags -D_FILE_OFFSET_BITS=64"
  install -m 644 bzlib.h "$Stage/include/"
  install -m 644 libbz2.a "$Stage/lib/"
  write_pc bzip2 bzip2 "$3" "-I\${includedir}" -lbz2
}

build_sqlite3() {
  cd "$1"
  # The amalgamation is generated with the host's compiler, then built with Debian's options,
  # less extension loading (nothing can be loaded in a browser).
  ./configure --disable-tcl --disable-shared >/dev/null
  make -j "$Jobs" sqlite3.c
  local -r options="-DSQLITE_SECURE_DELETE -DSQLITE_ENABLE_COLUMN_METADATA
    -DSQLITE_ENABLE_FTS3 -DSQLITE_ENABLE_FTS3_PARENTHESIS -DSQLITE_ENABLE_RTREE=1
    -DSQLITE_SOUNDEX=1 -DSQLITE_ENABLE_UNLOCK_NOTIFY -DSQLITE_OMIT_LOOKASIDE=1
    -DSQLITE_ENABLE_DBSTAT_VTAB -DSQLITE_ALLOW_ROWID_IN_VIEW -DSQLITE_ENABLE_UPDATE_DELETE_LIMIT=1
    -DSQLITE_OMIT_LOAD_EXTENSION -DSQLITE_ENABLE_JSON1 -DSQLITE_LIKE_DOESNT_MATCH_BLOBS
    -DSQLITE_THREADSAFE=1 -DSQLITE_ENABLE_FTS3_TOKENIZER=1 -DSQLITE_USE_URI=1
    -DSQLITE_MAX_SCHEMA_RETRY=25 -DSQLITE_ENABLE_PREUPDATE_HOOK -DSQLITE_ENABLE_SESSION
    -DSQLITE_ENABLE_STMTVTAB -DSQLITE_MAX_VARIABLE_NUMBER=250000"
  # shellcheck disable=SC2086
  emcc $Flags -fno-strict-aliasing $options -c sqlite3.c -o sqlite3.o
  emar rcs "$Stage/lib/libsqlite3.a" sqlite3.o
  install -m 644 sqlite3.h sqlite3ext.h "$Stage/include/"
  write_pc sqlite3 SQLite "$3" "-I\${includedir}" -lsqlite3
}

build_box2d() {
  cmake_build "$1" -DBOX2D_BUILD_UNIT_TESTS=OFF -DBOX2D_BUILD_TESTBED=OFF -DBOX2D_BUILD_DOCS=OFF
  write_pc box2d box2d "$3" "-I\${includedir}" -lbox2d
}

build_nlohmann-json() {
  cmake_build "$1" -DJSON_BuildTests=OFF -DJSON_Install=ON -DJSON_MultipleHeaders=ON
  mv "$Stage/share/pkgconfig/nlohmann_json.pc" "$Stage/lib/pkgconfig/"
  rmdir "$Stage/share/pkgconfig"
}

build_stb() {
  cd "$1"
  local -r paths=(PREFIX="$Stage" LIBDIR=lib INCLUDEDIR=include/stb MULTIARCH=)
  # stb_dxt.h calls memcpy without including string.h, which emcc rejects by default.
  CFLAGS="$Flags -Wno-error=implicit-function-declaration" \
    emmake make -j "$Jobs" libstb.a stb.pc AR=emar "${paths[@]}"
  emmake make install-static install-header "${paths[@]}"
}

build_freetype() {
  # zlib and bzip2 as on the desktop; no PNG (colour bitmaps come from the painted atlas),
  # no Brotli, and no HarfBuzz (which stands on FreeType here).
  cmake_build "$1" -DFT_REQUIRE_ZLIB=ON -DFT_REQUIRE_BZIP2=ON -DFT_DISABLE_PNG=ON \
    -DFT_DISABLE_BROTLI=ON -DFT_DISABLE_HARFBUZZ=ON
}

build_sdl2() {
  # Emscripten's video and audio, threads, no dynamic loading.
  cmake_build "$1" -DSDL_SHARED=OFF -DSDL_STATIC=ON -DSDL_TEST=OFF -DSDL2_DISABLE_SDL2MAIN=ON \
    -DSDL_PTHREADS=ON -DSDL_THREADS=ON -DSDL_LOADSO=OFF
}

build_imgui() {
  cd "$1"
  # Debian's library less the back-ends for toolkits the browser build has none of.
  local -r sources=(imgui.cpp imgui_demo.cpp imgui_draw.cpp imgui_tables.cpp imgui_widgets.cpp
    misc/cpp/imgui_stdlib.cpp misc/freetype/imgui_freetype.cpp
    backends/imgui_impl_opengl3.cpp backends/imgui_impl_sdl.cpp)
  local -r settings=(SRCS="${sources[*]}" PREFIX="$Stage" LIBDIR=lib INCLUDEDIR=include/imgui
    MULTIARCH= VERSION="$3" AR=emar)
  CPPFLAGS="-I$Stage/include" emmake make -j "$Jobs" libimgui.a imgui.pc "${settings[@]}"
  emmake make install-static install-header "${settings[@]}"
}

build_harfbuzz() {
  cmake_build "$1" -DHB_HAVE_FREETYPE=ON -DHB_BUILD_SUBSET=OFF -DHB_BUILD_UTILS=OFF \
    -DHB_HAVE_GLIB=OFF -DHB_HAVE_ICU=OFF -DHB_HAVE_GOBJECT=OFF -DHB_HAVE_INTROSPECTION=OFF
}

build_sdl2-ttf() {
  cmake_build "$1" -DSDL2TTF_SAMPLES=OFF -DSDL2TTF_VENDORED=OFF -DSDL2TTF_HARFBUZZ=ON
  write_pc SDL2_ttf SDL2_ttf "$3" "-I\${includedir}/SDL2" -lSDL2_ttf "sdl2 freetype2 harfbuzz"
}

build_libcrypto() {
  cd "$1"
  # OpenSSL's generic 32-bit target in C (no assembly), threads through pthreads like the rest;
  # nothing that loads modules or engines at run time, no async jobs (no ucontext in the browser).
  ./Configure linux-generic32 no-asm no-shared no-dso no-engine no-module \
    no-async no-afalgeng no-tests --prefix=/usr --openssldir=/usr/lib/ssl --libdir=lib \
    CC=emcc AR=emar RANLIB=emranlib CFLAGS="$Flags" LDFLAGS=-pthread
  make -j "$Jobs" build_generated
  make -j "$Jobs" libcrypto.a libcrypto.pc
  install -m 644 libcrypto.a "$Stage/lib/"
  install -m 644 libcrypto.pc "$Stage/lib/pkgconfig/"
  mkdir -p "$Stage/include/openssl"
  install -m 644 include/openssl/*.h "$Stage/include/openssl/"
}

# Links a small program against the staged prefix through every .pc file, and runs it.
smoke_test() {
  local -r out=$Work/smoke
  mkdir -p "$out"
  local -r modules="sdl2 SDL2_ttf freetype2 harfbuzz box2d sqlite3 libcrypto imgui zlib bzip2
    nlohmann_json"
  # shellcheck disable=SC2046,SC2086
  emcc $Flags "$Here/smoke.c" -o "$out/smoke.js" $(pkg-config --cflags --libs $modules)
  node --no-experimental-fetch "$out/smoke.js"
}

# The upstream part of a Debian version: 1:1.2.13.dfsg-1+deb12u1 is 1.2.13.
upstream_of() {
  local upstream=${1#*:}
  upstream=${upstream%-*}
  upstream=${upstream%%+*}
  echo "${upstream%.dfsg}"
}

echo "$Me: building the libraries into $Prefix (logs in $Work/logs)" >&2
# The libraries' own output goes to their logs; a warning of the fetch to the caller.
exec 8>&2
for line in "${Packages[@]}"; do
  read -r name package version <<<"$line"
  log=$Work/logs/$name.log
  (
    dir=$(fetch "$package" "$version")
    unpack "$name" "$dir"
    built=$(sed -n 's/^Version: //p' "$(find "$dir" -maxdepth 1 -name '*.dsc' | head -n 1)")
    "build_$name" "$Work/src/$name" "$package" "$(upstream_of "$built")"
    fix_pc_files
    echo "$package $built" >>"$Stage/versions.txt"
  ) >"$log" 2>&1 &
  wait $! || {
    tail -n 30 "$log" >&2
    fail "building $name ($package $version) failed; its log: $log"
  }
  rm -rf "$Work/src/$name"
  echo "$Me: $name $(tail -n 1 "$Stage/versions.txt" | cut -d' ' -f2) done" >&2
done

smoke_test >"$Work/logs/smoke.log" 2>&1 &
wait $! || {
  tail -n 30 "$Work/logs/smoke.log" >&2
  fail "linking a program against the prefix failed; its log: $Work/logs/smoke.log"
}

# CMake's package files of the libraries name the staged paths; the .pc files stand for them.
rm -rf "${Stage:?}/bin" "$Stage/lib/cmake" "$Stage/share/man" "$Stage/share/doc" "$Stage/share/aclocal"
mv -T "$Stage" "$Prefix"
rm -rf "$Work"
publish

# The browser build's settings, read by the top CMakeLists.txt when the compiler is
# Emscripten's (emcmake cmake, as `make web` runs it); web/CMakeLists.txt links the page. The
# same sources as the desktop's are compiled, each FooWeb.cpp in place of its FooDesktop.cpp.
set(GP_VARIANT Web)

# The libraries built for the browser (web/libs/build.sh prints their prefix).
set(GP_WEB_LIBS "" CACHE PATH "The prefix of the libraries built for the browser")
if(NOT IS_DIRECTORY "${GP_WEB_LIBS}/lib/pkgconfig")
  message(FATAL_ERROR "GP_WEB_LIBS (${GP_WEB_LIBS}) holds no libraries: run web/libs/build.sh, or make web")
endif()
set(ENV{PKG_CONFIG_LIBDIR} "${GP_WEB_LIBS}/lib/pkgconfig")
set(ENV{PKG_CONFIG_PATH} "")
list(APPEND CMAKE_PREFIX_PATH "${GP_WEB_LIBS}")
list(APPEND CMAKE_FIND_ROOT_PATH "${GP_WEB_LIBS}")

# The tests, the benchmarks and the packaging are the desktop's.
set(BUILD_TESTING OFF CACHE BOOL "" FORCE)
set(GP_BENCHMARKS OFF CACHE BOOL "" FORCE)

# libc++ 13's gaps (<coroutine>, std::jthread, floating-point from_chars), filled by headers
# of our own searched ahead of the library's (see web/compat/coroutine).
include_directories(BEFORE SYSTEM ${CMAKE_SOURCE_DIR}/web/compat)
# Threads everywhere (the libraries are built with them too), and the exceptions that the
# engine's guard catches, which Emscripten leaves out unless asked.
add_compile_options(-pthread -fexceptions)
add_link_options(-pthread -fexceptions)

# Where the game's data file (gustpanda.data) puts what the game reads, and what it holds.
set(GP_ASSETS_DIR /gustpanda/assets)
set(GP_WEB_TEXT_FONT /gustpanda/fonts/DejaVuSans-Bold.ttf)
set(GP_WEB_PAINTED_ATLAS /gustpanda/sprite-atlas.bin.z)
add_compile_definitions(GP_TEXT_FONT="${GP_WEB_TEXT_FONT}" GP_PAINTED_ATLAS="${GP_WEB_PAINTED_ATLAS}")
set(GP_WEB_TEXT_FONT_FILE /usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf
    CACHE FILEPATH "The text font shipped in the data file (Debian's fonts-dejavu-core)")
set(GP_WEB_PAINTED_ATLAS_FILE "" CACHE FILEPATH "The painted sprite atlas that the desktop's paint_atlas wrote")
foreach(file GP_WEB_TEXT_FONT_FILE GP_WEB_PAINTED_ATLAS_FILE)
  if(NOT EXISTS "${${file}}")
    message(FATAL_ERROR "${file} (${${file}}) is missing: `make web` makes or installs it")
  endif()
endforeach()

# -O2 as the desktop, without its line tables (which here would only keep the script's
# whitespace).
set(CMAKE_C_FLAGS_RELEASE "-O2 -DNDEBUG")
set(CMAKE_CXX_FLAGS_RELEASE "-O2 -DNDEBUG")

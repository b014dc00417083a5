# Gust Panda: `make play` builds and starts the game, `make test` builds and runs every test.
# Both first install what is missing (scripts/setup).

BUILD      ?= build
ASAN_BUILD ?= build-asan
# The clang build of the fuzz targets, with AddressSanitizer and UndefinedBehaviorSanitizer.
FUZZ_BUILD ?= $(ASAN_BUILD)/fuzz
# The build of the Debian package, with Debian's compiler and linker flags (every hardening
# they offer) and no tests.
PACKAGE_BUILD ?= $(BUILD)/package
package: export DEB_BUILD_MAINT_OPTIONS = hardening=+all
# How long `make fuzz` runs each target, and how long `make test` does.
FUZZ_SECONDS ?= 300
FUZZ_TEST_SECONDS ?= 30
JOBS       ?= $(shell nproc)
CMAKE_FLAGS ?=
# The browser build (`make web`), and the cache of the libraries it builds from Debian's sources.
WEB_BUILD  ?= build-web
WEB_LIBS   ?= $(WEB_BUILD)/libs
# Warnings are errors in every build that the tests make; `make play` does not ask for that,
# so a fresh build of it leaves them warnings.
WERROR_FLAGS =
test unit-tests asan-tests fuzz-tests: WERROR_FLAGS = -DGP_WERROR=ON

.PHONY: play test setup build build-asan build-fuzz unit-tests asan-tests fuzz-tests fuzz bench package package-tests web web-serve web-tests clean

play: setup build
	./$(BUILD)/gustpanda

test: setup unit-tests asan-tests fuzz-tests package-tests web-tests
	@echo "All tests passed."

setup:
	./scripts/setup

build:
	cmake -S . -B $(BUILD) -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo $(WERROR_FLAGS) $(CMAKE_FLAGS)
	cmake --build $(BUILD) -j $(JOBS)

build-asan:
	cmake -S . -B $(ASAN_BUILD) -G Ninja -DCMAKE_BUILD_TYPE=Debug -DGP_SANITIZE=ON -DGP_BENCHMARKS=OFF $(WERROR_FLAGS) $(CMAKE_FLAGS)
	cmake --build $(ASAN_BUILD) -j $(JOBS)

unit-tests: build
	./scripts/run-tests $(BUILD)

# scripts/run-tests sets the sanitizers' options.
asan-tests: build-asan
	./scripts/run-tests $(ASAN_BUILD)

build-fuzz:
	cmake -S . -B $(FUZZ_BUILD) -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_C_COMPILER=clang \
	  -DCMAKE_CXX_COMPILER=clang++ -DGP_SANITIZE=ON -DGP_FUZZ=ON -DGP_BENCHMARKS=OFF -DBUILD_TESTING=OFF $(WERROR_FLAGS) $(CMAKE_FLAGS)
	cmake --build $(FUZZ_BUILD) -j $(JOBS) --target gp_fuzz_targets

fuzz-tests: build-fuzz
	./scripts/run-fuzz $(FUZZ_BUILD) $(FUZZ_TEST_SECONDS)

fuzz: setup build-fuzz
	./scripts/run-fuzz $(FUZZ_BUILD) $(FUZZ_SECONDS)

# PACKAGE_BUILD/gustpanda_VERSION_ARCH.deb
package: setup
	cmake -S . -B $(PACKAGE_BUILD) -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DGP_DEBIAN_PACKAGE=ON \
	  -DBUILD_TESTING=OFF -DGP_BENCHMARKS=OFF \
	  -DCMAKE_CXX_FLAGS="$$(dpkg-buildflags --get CXXFLAGS) $$(dpkg-buildflags --get CPPFLAGS)" \
	  -DCMAKE_EXE_LINKER_FLAGS="$$(dpkg-buildflags --get LDFLAGS)" $(CMAKE_FLAGS)
	cmake --build $(PACKAGE_BUILD) -j $(JOBS) --target package

package-tests: package
	./scripts/package-tests $(PACKAGE_BUILD)

bench: build
	@for b in $(BUILD)/bench/bench_*; do echo "== $$b"; $$b --benchmark_min_time=0.2; done

# The game for the browser in $(WEB_BUILD): index.html, gustpanda.js, .wasm, .worker.js and .data.
# The sprite atlas that the data file ships is painted by the desktop build's paint_atlas (a
# page has no emoji font); the file is replaced only when its bytes change, so that an
# unchanged atlas links nothing again. Debian's emcc needs node's modules for its optimiser.
web: setup
	./scripts/setup-web
	cmake -S . -B $(BUILD) -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo $(CMAKE_FLAGS)
	cmake --build $(BUILD) -j $(JOBS) --target paint_atlas gustpanda_icons
	mkdir -p $(WEB_BUILD)
	cp $(BUILD)/packaging/icons/32x32/apps/gustpanda.png $(WEB_BUILD)/favicon.png
	./$(BUILD)/tools/paint_atlas $(WEB_BUILD)/sprite-atlas.bin.z.new
	cmp -s $(WEB_BUILD)/sprite-atlas.bin.z.new $(WEB_BUILD)/sprite-atlas.bin.z || mv $(WEB_BUILD)/sprite-atlas.bin.z.new $(WEB_BUILD)/sprite-atlas.bin.z
	rm -f $(WEB_BUILD)/sprite-atlas.bin.z.new
	prefix=$$(./web/libs/build.sh $(WEB_LIBS) $(JOBS) | tail -n 1) && \
	  NODE_PATH=/usr/share/nodejs emcmake cmake -S . -B $(WEB_BUILD) -G Ninja -DCMAKE_BUILD_TYPE=Release \
	    -DGP_WEB_LIBS="$$prefix" -DGP_WEB_PAINTED_ATLAS_FILE=$(abspath $(WEB_BUILD))/sprite-atlas.bin.z $(WERROR_FLAGS) $(CMAKE_FLAGS)
	NODE_PATH=/usr/share/nodejs cmake --build $(WEB_BUILD) -j $(JOBS)

# The port `make web-serve` serves the browser build on, and where the browser checks keep the
# screenshots they take.
WEB_PORT  ?= 8000
WEB_SHOTS ?= build-web-shots

web-serve: web
	./web/serve.py --port $(WEB_PORT) $(WEB_BUILD)

# The driver's own test against its stand-in page first, then the checks of the build.
web-tests: web
	./web/test/setup
	./web/compat/check/from-chars.sh $(WEB_BUILD)/from-chars
	node web/test/selftest.mjs
	node web/test/checks.mjs --shots $(WEB_SHOTS) $(WEB_BUILD)

clean:
	rm -rf $(BUILD) $(ASAN_BUILD) $(WEB_BUILD)

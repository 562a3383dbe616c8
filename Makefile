# make run   - install what is missing, build, start the editor
# make test  - install what is missing, build, run every test headless
# make deb   - build the Debian package in build-deb/
# make deb-check - install, run, list and remove that package with apt (as root)
# make wine-check - the converter runner through the real Wine (not part of make test)
BUILD ?= build
JOBS ?= $(shell nproc)
CMAKE_FLAGS ?=

.PHONY: run test build deps screenshots bench fuzz test-asan deb deb-check wine-check

deps:
	@./scripts/install-deps

$(BUILD)/CMakeCache.txt: | deps
	cmake -S . -B $(BUILD) $(CMAKE_FLAGS)

build: deps $(BUILD)/CMakeCache.txt
	cmake --build $(BUILD) -j $(JOBS)

run: build
	./$(BUILD)/src/vyr-editor

test: build
	cd $(BUILD) && QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j $(JOBS)

# Renders every window to docs/screenshots/ (offscreen), and four of them at 200 % and in a dark palette.
screenshots: build
	QT_QPA_PLATFORM=offscreen ./$(BUILD)/tools/screenshots docs/screenshots
	QT_QPA_PLATFORM=offscreen ./$(BUILD)/tools/screenshots --scale=2 docs/screenshots
	QT_QPA_PLATFORM=offscreen ./$(BUILD)/tools/screenshots --dark docs/screenshots

# Benchmarks: each operation beside its floor, in a release build.
bench: deps
	cmake -S . -B build-bench -DCMAKE_BUILD_TYPE=Release -DVYR_BENCH=ON
	cmake --build build-bench -j $(JOBS) --target core_bench startup_editor startup_bare startup_bare_text startup_bench open_count history_bench
	./build-bench/bench/core_bench --benchmark_repetitions=5 --benchmark_report_aggregates_only=true
	./build-bench/bench/startup_bench build-bench/bench/startup_editor build-bench/bench/startup_bare \
	  build-bench/bench/startup_bare_text build-bench/bench/libopen_count.so 21
	./build-bench/bench/history_bench

# Fuzzers: every target for FUZZ_SECONDS (default 180) on a copy of its seed corpus.
FUZZ_SECONDS ?= 180
fuzz: deps
	CC=clang-14 CXX=clang++-14 cmake -S . -B build-fuzz -DCMAKE_BUILD_TYPE=RelWithDebInfo -DVYR_FUZZ=ON
	cmake --build build-fuzz -j $(JOBS)
	./scripts/run-fuzzers build-fuzz $(FUZZ_SECONDS)

# The whole test suite again with address and undefined-behaviour sanitizers.
test-asan: deps
	cmake -S . -B build-asan -DCMAKE_BUILD_TYPE=Debug -DVYR_SANITIZE=ON
	cmake --build build-asan -j $(JOBS)
	cd build-asan && QT_QPA_PLATFORM=offscreen ASAN_OPTIONS=halt_on_error=1:abort_on_error=1 \
	  UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1 ctest --output-on-failure -j $(JOBS)

# The Debian package: a release build with Debian's hardening flags, packed by
# CPack with the dependencies dpkg-shlibdeps finds.
DEB_BUILD ?= build-deb
deb: deps
	export DEB_BUILD_MAINT_OPTIONS=hardening=+all; \
	CXXFLAGS="$$(dpkg-buildflags --get CXXFLAGS) $$(dpkg-buildflags --get CPPFLAGS)" \
	LDFLAGS="$$(dpkg-buildflags --get LDFLAGS)" \
	  cmake -S . -B $(DEB_BUILD) -DCMAKE_BUILD_TYPE=Release -DVYR_TESTS=OFF -DCMAKE_INSTALL_PREFIX=/usr
	cmake --build $(DEB_BUILD) -j $(JOBS)
	cd $(DEB_BUILD) && rm -f vyr-editor_*.deb && cpack -G DEB

# Needs root and a real apt: installs the package, runs both programs from
# PATH, lists it, runs lintian, removes it and looks for leftovers.
deb-check: deb
	./scripts/deb-check $(DEB_BUILD)

# Needs Wine with binfmt support, so it is no part of make test: builds a
# Windows stand-in for vyrjam.exe and checks through the real Wine that the
# runner's arguments and working folder arrive as the set stores them.
# Says SKIPPED and succeeds where Wine or binfmt_misc is missing.
wine-check: build
	./scripts/wine-check $(BUILD)

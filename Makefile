# SPDX-License-Identifier: GPL-3.0-or-later
# make run   - install what building and running need, build, start the editor
# make test  - install what the tests need too, build, run every test headless
# make screen-reader-check - the editor worked by keyboard with the Orca screen reader listening
# make spreadsheet-check - every table through LibreOffice Calc (headless) and back, the set unchanged
# make translations - renew translations/*.ts from the source (lupdate), for translators
# make lint  - clang-tidy over src/, tools/, tests/, fuzz/ and bench/, and the layer check
# make format - reformat every tracked source with .clang-format
# make deb   - build the Debian package in build-deb/
# make deb-check - install, run, list and remove that package with apt (as root)
# make wine-check - the converter runner through the real Wine (not part of make test)
# make windows - vyr-editor.exe, vyr-set.exe and the tests for Windows in build-win/bin (MinGW-w64, Qt built once)
# make windows-test - the Windows build's suites under Wine
# make windows-zip - the portable zip of the Windows programs, build-win/vyr-editor-VERSION-win64.zip
# make windows-installer - the installer (NSIS), build-win/vyr-editor-VERSION-setup.exe
# make windows-package-check - both packages tried under Wine: unpack, install, open a set, uninstall
#
# Each build kind is a preset of CMakePresets.json (default, asan, fuzz, bench,
# deb), in a folder of its own; `cmake --preset NAME` gives the same build by hand.
JOBS ?= $(shell nproc)

.PHONY: run test build build-tests deps test-deps translations screen-reader-check spreadsheet-check screenshots bench fuzz test-asan deb deb-check wine-check lint format format-check \
	windows windows-test windows-zip windows-installer windows-package-check

# What building and running need; test-deps adds what tests, lint, fuzzers and benchmarks need.
deps:
	@./scripts/install-deps

test-deps:
	@./scripts/install-deps --test

build/CMakeCache.txt: | deps
	cmake --preset default

build: deps build/CMakeCache.txt
	cmake --build --preset default -j $(JOBS)

# The tests need GoogleTest: a build/ configured before it was there (make run)
# is configured again to take the tests in.
build-tests: test-deps build/CMakeCache.txt
	@grep -qx 'VYR_TESTS_BUILT:INTERNAL=ON' build/CMakeCache.txt || cmake --preset default
	cmake --build --preset default -j $(JOBS)

run: build
	./build/src/vyr-editor

test: build-tests
	ctest --preset default -j $(JOBS)

# Every text marked for translation in src/ into translations/vyr_LANG.ts, for
# each language of translations/languages, and the English plural forms into
# translations/vyr_en.ts (scripts/update-translations; TRANSLATING.md).
# DROP_OBSOLETE=1 deletes the entries whose source text is gone.
DROP_OBSOLETE ?= 0
translations: deps
	DROP_OBSOLETE=$(DROP_OBSOLETE) ./scripts/update-translations

# Orca, on an X server and session bus of its own, hears the real window worked
# by keyboard; each step waits for the line Orca must say (scripts/screen-reader-check).
screen-reader-check: build-tests
	./scripts/screen-reader-check build

# The tables as a player's spreadsheet saves them: exported, opened and saved
# by LibreOffice Calc three ways (its defaults, ; with UTF-8, ; in
# Windows-1252), imported back; the set must be byte for byte what it was.
spreadsheet-check: build-tests
	./scripts/spreadsheet-check build/src/vyr-set

# Renders every window to docs/screenshots/ (offscreen), and four of them at 200 % and in a dark palette.
# SHOTS_LANG=de (or another language of translations/languages) renders every window in that
# language into docs/screenshots/de/ instead; English stays in docs/screenshots/.
SHOTS_LANG ?= en
screenshots: build-tests
ifeq ($(SHOTS_LANG),en)
	QT_QPA_PLATFORM=offscreen ./build/tools/screenshots docs/screenshots
	QT_QPA_PLATFORM=offscreen ./build/tools/screenshots --scale=2 docs/screenshots
	QT_QPA_PLATFORM=offscreen ./build/tools/screenshots --dark docs/screenshots
else
	QT_QPA_PLATFORM=offscreen ./build/tools/screenshots --lang=$(SHOTS_LANG) docs/screenshots/$(SHOTS_LANG)
endif

# Benchmarks: each operation beside its floor, in a release build.
bench: test-deps
	cmake --preset bench
	cmake --build --preset bench -j $(JOBS)
	ctest --test-dir build-bench -R '^dialog_bench_' --output-on-failure
	./build-bench/bench/core_bench
	./build-bench/bench/startup_bench build-bench/bench/startup_editor build-bench/bench/startup_prepared \
	  build-bench/bench/startup_bare build-bench/bench/startup_bare_text build-bench/bench/startup_widgets \
	  build-bench/bench/libopen_count.so 21
	./build-bench/bench/history_bench
	./build-bench/bench/dialog_bench 21

# Fuzzers: every target for FUZZ_SECONDS (default 180) on a copy of its seed corpus,
# JOBS of them side by side.
FUZZ_SECONDS ?= 180
fuzz: test-deps
	cmake --preset fuzz
	cmake --build --preset fuzz -j $(JOBS)
	FUZZ_JOBS=$(JOBS) ./scripts/run-fuzzers build-fuzz $(FUZZ_SECONDS)

# The whole test suite again with address and undefined-behaviour sanitizers.
test-asan: test-deps
	cmake --preset asan
	cmake --build --preset asan -j $(JOBS)
	ctest --preset asan -j $(JOBS)

# Static analysis with the check set of .clang-tidy over the compile database of
# the default build, for the sources under src/, tools/ and tests/, and over the
# fuzzers' and benchmarks' databases (their presets configured, not built) for
# fuzz/ and bench/; any finding fails. bench/open_count.cpp is left out: it
# stands in for the C library's own open() and exit(), under their declarations.
# Then the include check of the layers, the licence line of every source, the
# translators' check of translations/*.ts (scripts/check-translations), and a
# format check that fails on any source `make format` would change (LINT_FORMAT=0
# leaves it out). Every check runs, so one run lists all there is to mend.
# scripts/tidy-cached passes a file found clean before with the same preprocessed
# text, configuration and command (VYR_TIDY_CACHE=0 checks every file).
LINT_FORMAT ?= 1
lint: build-tests
	@status=0; \
	echo "run-clang-tidy-14 -p build -j $(JOBS) -quiet -clang-tidy-binary $(CURDIR)/scripts/tidy-cached '^$(CURDIR)/(src|tools|tests)/'"; \
	run-clang-tidy-14 -p build -j $(JOBS) -quiet -clang-tidy-binary $(CURDIR)/scripts/tidy-cached '^$(CURDIR)/(src|tools|tests)/' || status=1; \
	echo "cmake --preset fuzz; run-clang-tidy-14 -p build-fuzz -j $(JOBS) -quiet -clang-tidy-binary $(CURDIR)/scripts/tidy-cached '^$(CURDIR)/fuzz/'"; \
	cmake --preset fuzz >/dev/null && run-clang-tidy-14 -p build-fuzz -j $(JOBS) -quiet -clang-tidy-binary $(CURDIR)/scripts/tidy-cached '^$(CURDIR)/fuzz/' || status=1; \
	echo "cmake --preset bench; run-clang-tidy-14 -p build-bench -j $(JOBS) -quiet -clang-tidy-binary $(CURDIR)/scripts/tidy-cached '^$(CURDIR)/bench/(?!open_count)'"; \
	cmake --preset bench >/dev/null && \
	  run-clang-tidy-14 -p build-bench -j $(JOBS) -quiet -clang-tidy-binary $(CURDIR)/scripts/tidy-cached '^$(CURDIR)/bench/(?!open_count)' || status=1; \
	if [ -e scripts/check-layers ]; then echo ./scripts/check-layers; ./scripts/check-layers || status=1; fi; \
	echo ./scripts/check-licence; ./scripts/check-licence || status=1; \
	echo ./scripts/check-translations; ./scripts/check-translations || status=1; \
	if [ "$(LINT_FORMAT)" = 1 ]; then echo "clang-format-14 --dry-run --Werror"; \
	  $(SOURCES) | xargs -0 clang-format-14 --dry-run --Werror || status=1; fi; \
	exit $$status

SOURCES = git ls-files -z -- '*.cpp' '*.h'
format: test-deps
	$(SOURCES) | xargs -0 clang-format-14 -i

format-check: test-deps
	$(SOURCES) | xargs -0 clang-format-14 --dry-run --Werror

# The Debian package: a release build with Debian's hardening flags, packed by
# CPack with the dependencies dpkg-shlibdeps finds. The flags are given on every
# configure, so a build-deb/ first made by `cmake --preset deb` gets them too;
# Debian's -O2 is the optimisation (CMake's own -O3 for Release would come after
# it and win). Every date in the package is that of the last commit (or of the
# changelog, outside a git checkout), so the same source gives the same .deb.
DEB_DATE = $(shell git log -1 --format=%ct 2>/dev/null || dpkg-parsechangelog -l data/changelog -STimestamp 2>/dev/null)
deb:
	@./scripts/install-deps --deb
	export DEB_BUILD_MAINT_OPTIONS=hardening=+all SOURCE_DATE_EPOCH=$${SOURCE_DATE_EPOCH:-$(DEB_DATE)}; \
	cmake --preset deb \
	  -DCMAKE_CXX_FLAGS="$$(dpkg-buildflags --get CXXFLAGS) $$(dpkg-buildflags --get CPPFLAGS)" \
	  -DCMAKE_C_FLAGS="$$(dpkg-buildflags --get CFLAGS) $$(dpkg-buildflags --get CPPFLAGS)" \
	  -DCMAKE_CXX_FLAGS_RELEASE=-DNDEBUG -DCMAKE_C_FLAGS_RELEASE=-DNDEBUG \
	  -DCMAKE_EXE_LINKER_FLAGS="$$(dpkg-buildflags --get LDFLAGS)" \
	  -DCMAKE_SHARED_LINKER_FLAGS="$$(dpkg-buildflags --get LDFLAGS)" && \
	cmake --build --preset deb -j $(JOBS) && \
	rm -f build-deb/vyr-editor_*.deb && \
	cpack --preset deb

# Needs root and a real apt: installs the package, runs both programs from
# PATH, lists it, runs lintian, removes it and looks for leftovers.
deb-check: deb
	./scripts/deb-check build-deb

# Windows: MinGW-w64 and Wine come from a step of their own, so the Linux
# build never installs them. Qt for MinGW is built once from the source of
# Debian's own Qt packages (QT_JOBS jobs) into a cache folder outside the tree,
# ${XDG_CACHE_HOME:-~/.cache}/vyr-editor/, that make clean leaves alone; the
# programs and the DLLs they load go to build-win/bin.
QT_JOBS ?= $(JOBS)
WINDOWS_TARGETS ?= all
windows: test-deps
	@./scripts/install-windows-deps
	qt=$$(JOBS=$(QT_JOBS) ./scripts/build-qt-mingw) && \
	cmake --preset windows -DCMAKE_PREFIX_PATH="$$qt" >/dev/null && \
	cmake --build --preset windows -j $(JOBS) --target $(WINDOWS_TARGETS) && \
	./scripts/deploy-windows "$$qt" build-win/bin windows,offscreen,minimal build-win/bin/*.exe

# The core, vyr-set and window suites of the Windows build under Wine,
# offscreen, with no X display (scripts/windows-test).
windows-test: windows
	./scripts/windows-test build-win $(JOBS)

# The portable zip: the programs, the DLLs and plugins they load, stripped,
# and the README and licence with Windows line ends (scripts/windows-zip).
windows-zip: windows
	qt=$$(./scripts/build-qt-mingw) && ./scripts/windows-zip "$$qt" build-win

# The per-user installer, made with NSIS from the zip's files
# (packaging/windows/vyr-editor.nsi, scripts/windows-installer).
windows-installer: windows-zip
	./scripts/windows-installer build-win

# Both packages under Wine on an Xvfb display of their own, in a fresh Wine
# prefix (scripts/windows-package-check); SCREENSHOTS=DIR saves the installed
# editor's window and the installer's first page there.
windows-package-check: windows-installer
	./scripts/windows-package-check build-win $(SCREENSHOTS)

# Needs Wine with binfmt support, so it is no part of make test: builds a
# Windows stand-in for vyrjam.exe and checks through the real Wine that the
# runner's arguments and working folder arrive as the set stores them, that
# Stop ends a hanging converter while a second run is refused, and how a
# crash, a name that is not UTF-8 and a 32-bit converter are reported.
# Installs Wine and MinGW where it can; says SKIPPED and succeeds where Wine
# or binfmt_misc cannot be had.
wine-check: build-tests
	./scripts/wine-check build

# make run   - install what is missing, build, start the editor
# make test  - install what is missing, build, run every test headless
BUILD ?= build
JOBS ?= $(shell nproc)
CMAKE_FLAGS ?=

.PHONY: run test build deps screenshots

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

# Renders every window to docs/screenshots/ (offscreen).
screenshots: build
	QT_QPA_PLATFORM=offscreen ./$(BUILD)/tools/screenshots docs/screenshots

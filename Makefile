# make run   - set up, build and start the application
# make test  - set up, build and run every test
# make bench - set up, build and run the benchmarks
BUILD_DIR ?= build
JOBS ?= $(shell nproc)
CMAKE_FLAGS ?=
# ON in CI: warnings fail the build.
WERROR ?= OFF

.PHONY: all setup configure build test run bench clean

all: build

setup:
	@scripts/setup

configure: setup
	@cmake -S . -B $(BUILD_DIR) -G Ninja -DSAYLINE_WERROR=$(WERROR) $(CMAKE_FLAGS) >/dev/null

build: configure
	@cmake --build $(BUILD_DIR) -j $(JOBS)

test: build
	@ctest --test-dir $(BUILD_DIR) --output-on-failure --no-label-summary -j $(JOBS) --timeout 900

run: build
	@if [ -x $(BUILD_DIR)/Sayline/sayline ]; then exec $(BUILD_DIR)/Sayline/sayline; \
	else echo "There is no application yet: only the engine and its tests are built."; fi

bench: build
	@scripts/run-benchmarks $(BUILD_DIR)

clean:
	@rm -rf $(BUILD_DIR)

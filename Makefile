# Two commands set the project up: `make play` and `make test`.
# Each installs missing Debian packages first (scripts/setup.sh).

JOBS ?= $(shell nproc)
# Let ccache reuse objects across clones of the repository in other folders.
export CCACHE_BASEDIR := $(CURDIR)
export CCACHE_NOHASHDIR := 1
BUILD_RELEASE := build/release
BUILD_TEST    := build/test
BUILD_ASAN    := build/asan
CMAKE_COMMON  := -G Ninja -DCMAKE_EXPORT_COMPILE_COMMANDS=ON

.PHONY: play test bench setup release test-plain test-asan screenshots lint fuzz soak clean

setup:
	@bash scripts/setup.sh

release: setup
	cmake -S . -B $(BUILD_RELEASE) $(CMAKE_COMMON) -DCMAKE_BUILD_TYPE=Release
	cmake --build $(BUILD_RELEASE) -j $(JOBS) --target voltstack

play: release
	@if [ -z "$$DISPLAY" ] && [ -z "$$WAYLAND_DISPLAY" ]; then \
	    echo "play: no display found (DISPLAY and WAYLAND_DISPLAY are unset)."; \
	    echo "play: run the game without a window: $(BUILD_RELEASE)/voltstack --headless --seconds 60"; \
	    exit 1; \
	fi
	$(BUILD_RELEASE)/voltstack

test-plain: setup
	cmake -S . -B $(BUILD_TEST) $(CMAKE_COMMON) -DCMAKE_BUILD_TYPE=Debug -DVOLTSTACK_TESTS=ON
	cmake --build $(BUILD_TEST) -j $(JOBS)
	cd $(BUILD_TEST) && ctest --output-on-failure -j $(JOBS)

test-asan: setup
	cmake -S . -B $(BUILD_ASAN) $(CMAKE_COMMON) -DCMAKE_BUILD_TYPE=Debug -DVOLTSTACK_TESTS=ON -DVOLTSTACK_SANITIZE=ON
	cmake --build $(BUILD_ASAN) -j $(JOBS)
	cd $(BUILD_ASAN) && ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 ctest --output-on-failure -j $(JOBS)

test: test-plain test-asan

bench: setup
	cmake -S . -B $(BUILD_RELEASE) $(CMAKE_COMMON) -DCMAKE_BUILD_TYPE=Release -DVOLTSTACK_BENCH=ON
	cmake --build $(BUILD_RELEASE) -j $(JOBS)
	bash bench/run_all.sh $(BUILD_RELEASE)

# clang-tidy with the checks of .clang-tidy over src/, using the compile commands of the
# test build; SINCE=main lints only what changed since that revision, FILES="..." those sources.
lint: setup
	@bash scripts/setup.sh lint-packages.txt
	@cmake -S . -B $(BUILD_TEST) $(CMAKE_COMMON) -DCMAKE_BUILD_TYPE=Debug -DVOLTSTACK_TESTS=ON > /dev/null
	python3 scripts/lint.py $(BUILD_TEST) $(JOBS) $(if $(SINCE),--since $(SINCE)) $(FILES)

# libFuzzer targets built with clang (fuzz/), each run for FUZZ_RUNS inputs from its seeds;
# new inputs it finds stay in build/fuzz/corpus, crashes in build/fuzz/.
FUZZ_RUNS ?= 1000000
fuzz:
	@bash scripts/setup.sh fuzz-packages.txt
	CXX=clang++ cmake -S fuzz -B build/fuzz -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo
	cmake --build build/fuzz -j $(JOBS)
	bash scripts/fuzz.sh build/fuzz $(FUZZ_RUNS)

# The reliability harness (scripts/soak.py): kills at random instants of a
# save-heavy run, damaged store files, and a full or read-only disk (as root).
# Not part of `make test`; SOAK_KILLS sets the number of kills.
SOAK_KILLS ?= 1000
soak: release
	python3 scripts/soak.py $(BUILD_RELEASE)/voltstack --kills $(SOAK_KILLS)

screenshots: release
	bash scripts/screenshots.sh $(BUILD_RELEASE)

clean:
	rm -rf build

# Two commands for a newcomer: `make run` and `make test`. The rest are for developers.
BUILD      ?= build
ASAN_BUILD ?= build-asan
JOBS       ?= $(shell nproc)
SAMPLE     ?= data/samples/\#XNYLOT.ZEB
CMAKE_ARGS ?=

# Compiles go through ccache when it is there; paths inside the checkout are taken relative to
# it, so builds in different folders and clones share the cache.
ifneq ($(shell command -v ccache),)
CMAKE_ARGS += -DCMAKE_C_COMPILER_LAUNCHER=ccache -DCMAKE_CXX_COMPILER_LAUNCHER=ccache
export CCACHE_BASEDIR ?= $(CURDIR)
endif

RELEASE_BUILD ?= build-release

.PHONY: run test deps configure build asan bench format format-check tidy fuzz fuzz-run dist release deb clean

# Runs cmake quietly; its output is shown when it fails. $(call cmake_quiet,BUILD-DIR,ARGUMENTS)
cmake_quiet = mkdir -p $(1) && cmake $(2) >$(1)/configure.log 2>&1 || { cat $(1)/configure.log; exit 1; }

deps:
	@bash scripts/install-deps.sh

configure: deps
	@$(call cmake_quiet,$(BUILD),-S . -B $(BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo $(CMAKE_ARGS))

build: configure
	@cmake --build $(BUILD) -j $(JOBS)

run: build
	@bash scripts/run-pmzeblo.sh $(BUILD)/bin/pmzeblo $(SAMPLE)

test: build
	@cd $(BUILD) && ctest --output-on-failure -j $(JOBS)

# Every test (core, engine, tool, platform and windows, the windows offscreen) under
# AddressSanitizer and UndefinedBehaviorSanitizer. tests/lsan.supp names the leaks that are
# Qt's and the system libraries' own.
asan: deps
	@$(call cmake_quiet,$(ASAN_BUILD),-S . -B $(ASAN_BUILD) -DCMAKE_BUILD_TYPE=Debug -DZEBLO_SANITIZE=ON \
	  -DZEBLO_BENCH=OFF $(CMAKE_ARGS))
	@cmake --build $(ASAN_BUILD) -j $(JOBS)
	@cd $(ASAN_BUILD) && ASAN_OPTIONS=detect_leaks=1 LSAN_OPTIONS=suppressions=$(CURDIR)/tests/lsan.supp \
	  UBSAN_OPTIONS=print_stacktrace=1 ctest --output-on-failure -j $(JOBS)

bench: build
	@for b in $(BUILD)/bin/bench_*; do [ ! -x "$$b" ] || "$$b" || exit 1; done

fuzz: deps
	@export CC=clang CXX=clang++; $(call cmake_quiet,build-fuzz,-S . -B build-fuzz -DZEBLO_FUZZ=ON -DZEBLO_CORE_ONLY=ON \
	  -DZEBLO_BENCH=OFF -DZEBLO_TESTS=OFF $(CMAKE_ARGS))
	@cmake --build build-fuzz -j $(JOBS)

# Every fuzz target for FUZZ_SECONDS each (scripts/run-fuzz.sh); a crash fails it.
FUZZ_SECONDS ?= 60
fuzz-run: fuzz
	@bash scripts/run-fuzz.sh build-fuzz $(FUZZ_SECONDS)

# The folder zeblo-install copies from: build/dist/zeblo-VERSION.
dist: build
	@cmake --build $(BUILD) --target dist

# A packager's build: Release, no tests or benchmarks.
release: deps
	@$(call cmake_quiet,$(RELEASE_BUILD),-S . -B $(RELEASE_BUILD) -DCMAKE_BUILD_TYPE=Release -DZEBLO_TESTS=OFF \
	  -DZEBLO_BENCH=OFF $(CMAKE_ARGS))
	@cmake --build $(RELEASE_BUILD) -j $(JOBS)

# The Debian package, from the Release build: build-release/zeblo_VERSION_ARCH.deb.
deb: release
	@cd $(RELEASE_BUILD) && cpack -G DEB >/dev/null && ls $$PWD/zeblo_*.deb

format:
	@git ls-files '*.cpp' '*.h' '*.c' | xargs clang-format -i

format-check:
	@git ls-files '*.cpp' '*.h' '*.c' | xargs clang-format --dry-run --Werror

# clang-tidy with the checks of .clang-tidy over the program's own sources; any finding fails.
tidy: build
	@bash scripts/run-tidy.sh $(BUILD) $(JOBS)

clean:
	@rm -rf $(BUILD) $(ASAN_BUILD) $(RELEASE_BUILD) build-fuzz

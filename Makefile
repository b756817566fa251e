# Entry points: `make run` builds and starts the game, `make test` builds and runs every test,
# `make install` installs it under PREFIX (DESTDIR honoured), `make package` makes the .deb.
BUILD_DIR      ?= build
ASAN_BUILD_DIR ?= build-asan
GENERATOR      := $(shell command -v ninja >/dev/null 2>&1 && echo "-G Ninja")
JOBS           := $(shell nproc)
XVFB           := xvfb-run -a -s "-screen 0 1280x1024x24"
PREFIX         ?= /usr/local
# What gets installed, so that installing does not wait for the tests and benchmarks to build.
INSTALLED      := mizuto mizuto_content pdrawex mppsdk

.PHONY: all run test build deps configure bench asan-test fuzz clean format install package

all: build

deps:
	bash scripts/install-deps.sh

configure: deps
	@if [ ! -f $(BUILD_DIR)/CMakeCache.txt ]; then \
	  cmake -S . -B $(BUILD_DIR) $(GENERATOR) -DCMAKE_BUILD_TYPE=Release; fi

build: configure
	cmake --build $(BUILD_DIR)

install: configure
	cmake --build $(BUILD_DIR) --target $(INSTALLED)
	DESTDIR="$(DESTDIR)" cmake --install $(BUILD_DIR) --prefix $(PREFIX)

# A Debian package for /usr: $(BUILD_DIR)/mizuto_<version>_<arch>.deb.
package: configure
	cmake --build $(BUILD_DIR) --target $(INSTALLED)
	cpack --config $(BUILD_DIR)/CPackConfig.cmake

run: build
	cd $(BUILD_DIR) && ./mizuto

test: build
	$(XVFB) env SDL_AUDIODRIVER=dummy ctest --test-dir $(BUILD_DIR) --output-on-failure --timeout 300 -j$(JOBS)
	$(MAKE) asan-test

# Unit and integration tests again under AddressSanitizer + UndefinedBehaviorSanitizer.
asan-test: deps
	@if [ ! -f $(ASAN_BUILD_DIR)/CMakeCache.txt ]; then \
	  cmake -S . -B $(ASAN_BUILD_DIR) $(GENERATOR) -DCMAKE_BUILD_TYPE=Debug -DMIZUTO_SANITIZE=ON \
	    -DMIZUTO_BUILD_PROGRAM=OFF -DMIZUTO_BUILD_BENCH=OFF -DMIZUTO_BUILD_RENDER_TESTS=OFF; fi
	cmake --build $(ASAN_BUILD_DIR)
	env SDL_AUDIODRIVER=dummy SDL_VIDEODRIVER=offscreen ASAN_OPTIONS=detect_leaks=1 \
	  LSAN_OPTIONS=suppressions=$(CURDIR)/tests/lsan.supp \
	  UBSAN_OPTIONS=print_stacktrace=1 \
	  ctest --test-dir $(ASAN_BUILD_DIR) --output-on-failure -L "unit|integration" --timeout 600 -j$(JOBS)

bench: build
	$(XVFB) sh -c 'for b in $(BUILD_DIR)/bench/bench_*; do echo "== $$b"; \
	  $$b --benchmark_repetitions=5 --benchmark_report_aggregates_only=true || exit 1; done'

# Runs each libFuzzer target for FUZZ_SECONDS (clang build in build-fuzz/).
FUZZ_SECONDS ?= 60
fuzz: deps
	@if [ ! -f build-fuzz/CMakeCache.txt ]; then \
	  CC=clang CXX=clang++ cmake -S . -B build-fuzz $(GENERATOR) -DCMAKE_BUILD_TYPE=RelWithDebInfo \
	    -DMIZUTO_FUZZ=ON -DMIZUTO_BUILD_PROGRAM=OFF -DMIZUTO_BUILD_BENCH=OFF; fi
	cmake --build build-fuzz --target fuzz_all
	@for f in build-fuzz/fuzz/fuzz_*; do n=$$(basename $$f); echo "== $$f"; mkdir -p build-fuzz/corpus/$$n; \
	  s=$${n#fuzz_}; seeds=tests/fuzz/corpus/$${s%_fuzz}; [ -d $$seeds ] || seeds=; \
	  $$f -max_total_time=$(FUZZ_SECONDS) build-fuzz/corpus/$$n $$seeds || exit 1; done

format:
	find src tests bench tools libs -name '*.cpp' -o -name '*.h' | xargs clang-format -i

clean:
	rm -rf $(BUILD_DIR) $(ASAN_BUILD_DIR)

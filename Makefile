# Thin wrapper over CMake presets. `make run` builds and starts the program, `make test` builds
# and runs the tests; both first install any missing Debian package.
PRESET ?= default
JOBS ?= $(shell nproc)

.PHONY: all deps build run test test-asan bench clean

all: build

deps:
	@bash scripts/install-deps.sh

build: deps
	cmake --preset $(PRESET) >/dev/null
	cmake --build --preset $(PRESET) -j $(JOBS)

run: build
	@if [ -x build/$(PRESET)/window/feuille ]; then build/$(PRESET)/window/feuille; \
	else echo "The window is not built yet: only the sheet's rules and their tests exist so far."; fi

test: build
	ctest --preset $(PRESET) -j $(JOBS)

test-asan:
	$(MAKE) test PRESET=asan

bench: deps
	cmake --preset release >/dev/null
	cmake --build --preset release -j $(JOBS)
	@for b in build/release/bench/bench_*; do [ -x "$$b" ] && "$$b"; done

clean:
	rm -rf build

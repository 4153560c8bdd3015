# Thin wrapper over CMake presets. `make run` builds and starts the program, `make test` builds
# and runs the tests; both first install any missing Debian package.
PRESET ?= default
JOBS ?= $(shell nproc)

.PHONY: all deps build run test test-asan bench screenshot clean

all: build

deps:
	@bash scripts/install-deps.sh

build: deps
	cmake --preset $(PRESET) >/dev/null
	cmake --build --preset $(PRESET) -j $(JOBS)

run: build
	build/$(PRESET)/window/feuille

test: build
	ctest --preset $(PRESET) -j $(JOBS)

test-asan:
	$(MAKE) test PRESET=asan

bench: deps
	cmake --preset release >/dev/null
	cmake --build --preset release -j $(JOBS)
	@for b in build/release/bench/bench_*; do [ -x "$$b" ] && "$$b"; done

# The README's picture: the window on a virtual X display, saved as docs/screenshot.png.
screenshot: build
	mkdir -p docs
	xvfb-run -a -s "-screen 0 1024x864x24" build/$(PRESET)/tools/feuille_screenshot docs/screenshot.png

clean:
	rm -rf build

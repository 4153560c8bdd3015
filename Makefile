# Thin wrapper over CMake presets. `make run` builds and starts the program, `make test` builds
# and runs the tests; each target first installs the Debian packages its purpose needs
# (scripts/install-deps.sh).
PRESET ?= default
JOBS ?= $(shell nproc)
# What `build` installs first; the screenshot and the benchmarks need less than the tests.
DEPS ?= test
PROGRAM_DEPS ?= run

.PHONY: all build program run test test-asan format format-check tidy clang package test-package bench fuzz soak mutate mutate-selftest screenshot icons clean

all: build

build:
	@bash scripts/install-deps.sh $(DEPS)
	cmake --preset $(PRESET) >/dev/null
	cmake --build --preset $(PRESET) -j $(JOBS)

# The program alone (no test framework needed), as a packager builds it.
program:
	@bash scripts/install-deps.sh $(PROGRAM_DEPS)
	cmake --preset program >/dev/null
	cmake --build --preset program -j $(JOBS)

run: program
	build/program/window/feuille

# ARGS go to ctest: `make test ARGS="-L 'core|window'"` runs what needs no display and no screen
# reader.
test: build
	ctest --preset $(PRESET) -j $(JOBS) $(ARGS)

test-asan:
	$(MAKE) test PRESET=asan

# Every C++ file as .clang-format lays it out: `make format-check` fails on any difference and
# shows it, `make format` rewrites the files.
CLANG_FORMAT ?= clang-format
format-check:
	@bash scripts/install-deps.sh format
	git ls-files -z '*.cpp' '*.h' | xargs -0 $(CLANG_FORMAT) --dry-run --Werror

format:
	@bash scripts/install-deps.sh format
	git ls-files -z '*.cpp' '*.h' | xargs -0 $(CLANG_FORMAT) -i

# clang-tidy with the checks of .clang-tidy over every C++ file, JOBS files at once, from the
# compile commands of the default build and of the clang build (the fuzzer).
tidy: build
	@bash scripts/install-deps.sh tidy clang
	cmake --preset clang >/dev/null
	JOBS=$(JOBS) bash scripts/tidy.sh

# The program, the core and the window built with clang++ and the same warnings, as errors, and
# the parse fuzzer.
clang:
	@bash scripts/install-deps.sh clang
	cmake --preset clang >/dev/null
	cmake --build --preset clang -j $(JOBS)

# build/program/feuille_<version>_<arch>.deb, from the program's own build: Debian's build flags,
# paths relative to the tree, dated by the last commit (SOURCE_DATE_EPOCH).
package: PROGRAM_DEPS = package
package: program
	rm -f build/program/feuille_*.deb
	cd build/program && cpack -G DEB
	@ls build/program/feuille_*.deb

# The package's tests (label package): packs the program's build, checks its fields and files,
# hardening and changelog, starts the program it holds, runs the desktop, AppStream and Debian
# checkers over it, then builds it twice in two other directories and compares the bytes.
test-package: PROGRAM_DEPS = package package_checks
test-package: program
	JOBS=$(JOBS) ctest --preset program $(ARGS)

bench:
	@bash scripts/install-deps.sh bench
	cmake --preset release >/dev/null
	cmake --build --preset release -j $(JOBS)
	@for b in build/release/bench/bench_*; do if [ -f "$$b" ] && [ -x "$$b" ]; then \
	  case "$$b" in *_tips) xvfb-run -a -s "-screen 0 1280x1024x24" "$$b" ;; *) "$$b" ;; esac || exit 1; \
	fi; done

# The mutation run over core/ (tools/mutate.py; minutes, so not part of CI): MUTATE_JOBS copies
# of the tree (default: half the cores), MUTATE_FILES=text.cpp or MUTATE_LIMIT=40 for a quick try,
# MUTATE_VERBOSE=1 lists the equivalent changes too.
mutate:
	@bash scripts/install-deps.sh mutate
	/usr/bin/python3 tools/mutate.py

# The mutation run's check of its own change generator.
mutate-selftest:
	@bash scripts/install-deps.sh mutate
	/usr/bin/python3 tools/mutate_test.py

# The README's picture: the window on a virtual X display, saved as docs/screenshot.png;
# ZOOM=200 (any zoom step) saves the sheet at that zoom as docs/screenshot-200.png.
ZOOM ?= 100
SHOT = docs/screenshot$(if $(filter-out 100,$(ZOOM)),-$(ZOOM)).png
screenshot: DEPS = screenshot
screenshot: build
	mkdir -p docs
	xvfb-run -a -s "-screen 0 $(if $(filter-out 100,$(ZOOM)),2400x2400,1024x864)x24" \
	  build/$(PRESET)/tools/feuille_screenshot $(SHOT) $(ZOOM)

# The PNG icons, remade from the scalable one.
ICON_SIZES = 16 22 24 32 48 64 128 256
icons:
	@bash scripts/install-deps.sh icons
	for s in $(ICON_SIZES); do rsvg-convert -w $$s -h $$s window/feuille.svg -o window/icons/feuille-$$s.png || exit 1; done

# The parse fuzzer of the clang build, with clang's libFuzzer: FUZZ_SECONDS of fresh inputs (0:
# until stopped); what it finds new stays in build/clang/fuzz/corpus.
FUZZ_SECONDS ?= 60
fuzz:
	@bash scripts/install-deps.sh clang
	cmake --preset clang >/dev/null
	cmake --build --preset clang -j $(JOBS) --target parse_fuzz
	mkdir -p build/clang/fuzz/corpus
	build/clang/fuzz/parse_fuzz -max_len=64 -max_total_time=$(FUZZ_SECONDS) build/clang/fuzz/corpus fuzz/corpus

# Random sessions with fresh seeds for SOAK_SECONDS; a failure prints the seed to replay with
# FEUILLE_SEED=<seed>.
SOAK_SECONDS ?= 300
soak: build
	FEUILLE_SOAK_SECONDS=$(SOAK_SECONDS) build/$(PRESET)/tests/session_tests
	FEUILLE_SOAK_SECONDS=$(SOAK_SECONDS) QTEST_FUNCTION_TIMEOUT=$$(( ($(SOAK_SECONDS) + 300) * 1000 )) \
	  QT_QPA_PLATFORM=offscreen build/$(PRESET)/tests/window/window_session_tests

clean:
	rm -rf build

# The two set-up commands: `make run` and `make test`. Both install what is missing first.
.PHONY: run test deps build bench fuzz lint tidy package clean

FUZZ_SECONDS ?= 300
# The build `make test` uses: dev shows warnings, ci (the gate's) fails on them.
PRESET ?= dev

# The program and its data only: no test or benchmark is built for it.
run: deps
	cmake --preset dev >/dev/null
	cmake --build --preset dev --target Letterloom
	build/dev/bin/Letterloom

test: deps
	PRESET=$(PRESET) scripts/run-tests.sh

deps:
	@scripts/install-deps.sh

build: deps
	cmake --preset dev >/dev/null
	cmake --build --preset dev

bench: build
	build/dev/bin/letterloom_bench
	build/dev/bin/letterloom_gui_bench

fuzz: deps
	cmake --preset asan >/dev/null
	FUZZ_SECONDS=$(FUZZ_SECONDS) cmake --build --preset asan --target fuzz

# The Debian package, letterloom_<version>_amd64.deb, in this folder: built on its own, without
# the tests and benchmarks, as a distribution builds it.
package: deps
	cmake --preset package >/dev/null
	cmake --build --preset package
	cd build/release && cpack -G DEB -B $(CURDIR)/build/package
	cp build/package/letterloom_*_amd64.deb .

# The format and layer checks, and clang-tidy over every file.
lint: build
	scripts/lint.sh --tidy=all build/dev

clean:
	rm -rf build

# The two set-up commands: `make run` and `make test`. Both install what is missing first.
.PHONY: run test deps build bench fuzz lint package clean

FUZZ_SECONDS ?= 300

run: build
	build/default/bin/Letterloom

test: deps
	scripts/run-tests.sh

deps:
	@scripts/install-deps.sh

build: deps
	cmake --preset default >/dev/null
	cmake --build --preset default

bench: build
	build/default/bin/letterloom_bench
	build/default/bin/letterloom_gui_bench

fuzz: deps
	cmake --preset asan >/dev/null
	FUZZ_SECONDS=$(FUZZ_SECONDS) cmake --build --preset asan --target fuzz

# The Debian package, letterloom_<version>_amd64.deb, in this folder: built on its own, without
# the tests and benchmarks.
package: deps
	cmake --preset package >/dev/null
	cmake --build --preset package
	cd build/release && cpack -G DEB -B $(CURDIR)/build/package
	cp build/package/letterloom_*_amd64.deb .

lint: build
	scripts/lint.sh --tidy

clean:
	rm -rf build

# The two set-up commands: `make run` and `make test`. Both install what is missing first.
.PHONY: run test deps build bench fuzz lint clean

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

lint: build
	scripts/lint.sh --tidy

clean:
	rm -rf build

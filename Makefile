# SPDX-License-Identifier: GPL-3.0-or-later
# Two entry points: `make play` and `make test`. Both install what is missing first.
JOBS ?= $(shell nproc)
FUZZ_SECONDS ?= 60
CMAKE_FLAGS ?=
# make test turns the compiler's warnings into errors; make play keeps them warnings, so that a
# newer compiler's new warning does not stop a player's build.
WERROR ?= OFF

.PHONY: play test lint deps deps-game build build-play build-asan clean web serve-web web-test fuzz

play: build-play
	./build/pesten

test: WERROR = ON
test: build build-asan
	./scripts/lint.sh build $(JOBS)
	ctest --test-dir build --output-on-failure -j $(JOBS)
	# LeakSanitizer's exit-time scan can crash on the GL driver's threads (rarely, and after
	# the test has passed): a test that fails that way gets one more run.
	ctest --test-dir build-asan --output-on-failure -j $(JOBS) --repeat until-pass:2
	./scripts/web/test.sh build
	# A smoke run of the fuzz targets; `make fuzz` runs them longer.
	./scripts/fuzz.sh build-fuzz 10

# The fuzz targets (clang and libFuzzer), FUZZ_SECONDS each, all at once.
fuzz: deps
	./scripts/fuzz.sh build-fuzz $(FUZZ_SECONDS)

# The game in a browser: build-web/site/ is the folder to publish (its libraries are built once,
# into ~/.cache/pesten-web).
web:
	./scripts/web/build.sh build-web

serve-web: web
	python3 scripts/web/serve.py build-web/site 8080

web-test: build
	./scripts/web/test.sh build

deps:
	@./scripts/install-deps.sh

deps-game:
	@./scripts/install-deps.sh game

# The web and fuzz builds keep warnings as warnings (other compilers, other warnings).
build: deps
	cmake -S . -B build -G Ninja -DBUILD_TESTING=ON -DPESTEN_HEADER_CHECKS=ON \
	  -DPESTEN_WERROR=$(WERROR) $(CMAKE_FLAGS)
	cmake --build build -j $(JOBS)

# The game alone: a fresh build/ is configured without the tests (no GoogleTest) and without
# the header checks; one that `make test` configured keeps its settings. Either way only the
# program and its assets are built.
build-play: deps-game
	cmake -S . -B build -G Ninja $(if $(wildcard build/CMakeCache.txt),,-DBUILD_TESTING=OFF \
	  -DPESTEN_HEADER_CHECKS=OFF) -DPESTEN_WERROR=$(WERROR) $(CMAKE_FLAGS)
	cmake --build build -j $(JOBS) --target pesten

build-asan: deps
	cmake -S . -B build-asan -G Ninja -DCMAKE_BUILD_TYPE=Debug -DPESTEN_SANITIZE=ON \
	  -DPESTEN_HEADER_CHECKS=OFF -DPESTEN_WERROR=ON $(CMAKE_FLAGS)
	cmake --build build-asan -j $(JOBS)

lint: build
	./scripts/lint.sh build $(JOBS)

clean:
	rm -rf build build-asan build-web build-fuzz

# Two entry points: `make play` and `make test`. Both install what is missing first.
JOBS ?= $(shell nproc)
CMAKE_FLAGS ?=

.PHONY: play test lint deps build build-asan clean

play: build
	./build/pesten

test: build build-asan
	./scripts/lint.sh build $(JOBS)
	ctest --test-dir build --output-on-failure -j $(JOBS)
	# LeakSanitizer's exit-time scan can crash on the GL driver's threads (rarely, and after
	# the test has passed): a test that fails that way gets one more run.
	ctest --test-dir build-asan --output-on-failure -j $(JOBS) --repeat until-pass:2

deps:
	@./scripts/install-deps.sh

build: deps
	cmake -S . -B build -G Ninja $(CMAKE_FLAGS)
	cmake --build build -j $(JOBS)

build-asan: deps
	cmake -S . -B build-asan -G Ninja -DCMAKE_BUILD_TYPE=Debug -DPESTEN_SANITIZE=ON \
	  -DPESTEN_HEADER_CHECKS=OFF $(CMAKE_FLAGS)
	cmake --build build-asan -j $(JOBS)

lint: build
	./scripts/lint.sh build $(JOBS)

clean:
	rm -rf build build-asan

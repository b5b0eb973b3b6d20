# make test : installs what is missing, builds with the sanitizers, runs every test.
# make run  : installs what is missing, builds optimised, starts the server.
JOBS ?= $(shell nproc)
export CCACHE_DIR ?= $(HOME)/.cache/ccache
# Paths inside the checkout are hashed relative to it, so a fresh clone in
# another folder reuses the cache.
export CCACHE_BASEDIR ?= $(CURDIR)
export CCACHE_NOHASHDIR ?= 1
# Lets ccache cache the test executables' precompiled header and its users.
export CCACHE_SLOPPINESS ?= pch_defines,time_macros,include_file_mtime,include_file_ctime

.PHONY: test run deps build-test build-release clean

deps:
	./scripts/install-deps

build-test: deps
	cmake -S . -B build/test -G Ninja -DCMAKE_BUILD_TYPE=Debug -DMK_SANITIZE=ON -DMK_UNITY=ON -DMK_TESTS_PAR_LOTS=ON
	./scripts/verifier-unite build/test
	cmake --build build/test -j $(JOBS)

test: build-test
	cd build/test && ctest --output-on-failure -j $(JOBS)

build-release: deps
	cmake -S . -B build/release -G Ninja -DCMAKE_BUILD_TYPE=Release -DCMAKE_CXX_FLAGS_RELEASE="-O2 -DNDEBUG" -DMK_TESTS=OFF
	cmake --build build/release -j $(JOBS)

run: build-release
	./build/release/ServeurPublicationWeb $(ARGS)

clean:
	rm -rf build

# make test : installs what is missing, builds with the sanitizers, runs every test
#             (the fuzz targets included: each runs over its seeds and the
#             inputs of past faults, without libFuzzer; ctest Fuzz.<target>).
# make run  : installs what the program and its demonstration need, builds
#             them optimised (the program and three tools), starts the
#             demonstration (a generated school, the simulated main server,
#             the server); with ARGS="ADDRESS PORT" (or ARGS="") the server alone.
# make build-test CIBLES="a b": builds only those targets of the sanitized build.
# make bench: builds the benchmarks of bench/ optimised (build/bench).
# make fuzz : installs clang, builds the fuzz targets (build/fuzz), writes their
#             seeds and runs each for FUZZ_SECONDS seconds (tools/fuzz/README.md).
JOBS ?= $(shell nproc)
# One test more than cores: the tests against the simulated main server and
# the programs' scripts spend part of their time waiting on another process
# or a socket, which left a core idle a fifth of the test run on two cores.
JOBS_TESTS ?= $(shell echo $$(( $(JOBS) + 1 )))
export CCACHE_DIR ?= $(HOME)/.cache/ccache
# Paths inside the checkout are hashed relative to it, so a fresh clone in
# another folder reuses the cache.
export CCACHE_BASEDIR ?= $(CURDIR)
export CCACHE_NOHASHDIR ?= 1
# Lets ccache cache the precompiled headers and their users.
export CCACHE_SLOPPINESS ?= pch_defines,time_macros,include_file_mtime,include_file_ctime

.PHONY: test run deps deps-programme build-test configure-release build-release build-run clean fuzz fuzz-build \
        fuzz-deps bench

# scripts/mesurer-construction sets CHRONO to time each phase of a build.
CHRONO ?=
phase = $(if $(CHRONO),$(CHRONO) $(1))

deps:
	$(call phase,dependances) ./scripts/install-deps

# What `make run` needs, none of the tests' packages.
deps-programme:
	./scripts/install-deps --programme

# Both builds compile the same batches of sources with the same precompiled
# headers and the same compiler, so that what the tests build is what `make
# run` builds: a source that compiles only thanks to the file before it in
# its batch, or only with one compiler, cannot pass the tests and break the
# program. clang compiles the sanitized build a third faster than GCC.
LOTS = -DMK_UNITY=ON -DMK_PCH=ON -DCMAKE_CXX_COMPILER=clang++
# A build folder configured with another compiler is configured afresh: CMake
# would otherwise drop its cache on the change, and the options with it.
compilateur = @grep -qs '^CMAKE_CXX_COMPILER:.*clang' $(1)/CMakeCache.txt || rm -rf $(1)/CMakeCache.txt $(1)/CMakeFiles

build-test: deps
	$(call compilateur,build/test)
	$(call phase,configuration) cmake -S . -B build/test -G Ninja -DCMAKE_BUILD_TYPE=Debug -DMK_SANITIZE=ON $(LOTS) -DMK_TESTS_PAR_LOTS=ON
	$(call phase,verification-unite) ./scripts/verifier-unite build/test
	$(call phase,verification-couches) ./scripts/verifier-couches
	$(call phase,construction) cmake --build build/test -j $(JOBS) $(if $(CIBLES),--target $(CIBLES))

test: build-test
	cd build/test && $(call phase,tests) ctest --output-on-failure -j $(JOBS_TESTS)

# CI configures the release build too (.ci/run), so that a broken release
# configuration fails it without the cost of a second build.
CONFIGURATION_RELEASE = cmake -S . -B build/release -G Ninja -DCMAKE_BUILD_TYPE=Release \
                        -DCMAKE_CXX_FLAGS_RELEASE="-O2 -DNDEBUG" $(LOTS) -DMK_TESTS=OFF
configure-release: deps
	$(call compilateur,build/release)
	$(CONFIGURATION_RELEASE)

# Every program and tool, optimised (the benchmarks of bench/ run some).
build-release: configure-release
	cmake --build build/release -j $(JOBS)

# What `make run` runs: the program (its build lays its language module and
# resources beside it) and the three tools of the demonstration.
CIBLES_RUN = ServeurPublicationWeb ServeurPrincipalSimule GenerateurBaseScolaire MotDePasseService
build-run: deps-programme
	$(call compilateur,build/release)
	$(CONFIGURATION_RELEASE)
	cmake --build build/release -j $(JOBS) --target $(CIBLES_RUN)

# The benchmarks of bench/, optimised and without sanitizers, in a build of
# their own (the tests are not built there); run them by hand, for instance
# ./build/bench/bench_AbsencesBench.
bench: deps
	$(call compilateur,build/bench)
	cmake -S . -B build/bench -G Ninja -DCMAKE_BUILD_TYPE=Release -DCMAKE_CXX_FLAGS_RELEASE="-O2 -DNDEBUG" $(LOTS) -DMK_TESTS=OFF -DMK_BENCH=ON
	cmake --build build/bench -j $(JOBS) --target $(patsubst bench/%.cpp,bench_%,$(wildcard bench/*.cpp))

# Without ARGS, the demonstration (scripts/demonstration): a generated
# school served by the simulated main server, the program publishing its
# spaces on 127.0.0.1 (PORT= to choose their port), everything under
# build/demo/; Ctrl-C stops it. With ARGS (even empty), the program alone
# against a real main server: ARGS="ADDRESS PORT", or ARGS="" for the one
# its parameter file names (PARAMETRESSERVICENT), else a search over UDP.
# In a terminal it says there each step it takes.
run: build-run
ifeq ($(origin ARGS),undefined)
	./scripts/demonstration --programmes build/release --dossier build/demo $(if $(PORT),--port $(PORT))
else
	./build/release/ServeurPublicationWeb $(ARGS)
endif

# The fuzz targets of the decoders of outside bytes (tools/fuzz), built by
# clang with libFuzzer and the sanitizers in a build of their own, where
# they run for FUZZ_SECONDS each. `make test` and CI build the same targets
# with the sanitizers but without libFuzzer, and run each over its seeds and the inputs of
# the faults found before (tools/fuzz/reproducteurs): no fuzzing there, but
# a target that no longer compiles or a fault that comes back fails them.
FUZZ_SECONDS ?= 20
export FUZZ_SECONDS

fuzz-deps:
	./scripts/install-deps --fuzz

# Builds every target, then writes each target's seeds with the program's
# own writers into build/fuzz/corpus/<target>.
fuzz-build: fuzz-deps
	cmake -S . -B build/fuzz -G Ninja -DCMAKE_CXX_COMPILER=clang++ -DMK_FUZZ=ON -DMK_TESTS=OFF $(LOTS)
	cmake --build build/fuzz -j $(JOBS) --target fuzz-graines

fuzz: fuzz-build
	./tools/fuzz/lancer

clean:
	rm -rf build

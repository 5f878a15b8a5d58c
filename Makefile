# make run    builds the release program and starts it
# make test   builds with AddressSanitizer + UndefinedBehaviorSanitizer (the benchmarks too, so
#             that they keep compiling) and runs every test
# make bench  builds the release benchmarks and runs them
# make fuzz   builds the fuzz targets with clang and runs each for FUZZ_SECONDS (default 60),
#             FUZZ_JOBS (default 3) at a time; prints executions, coverage and findings per target

JOBS ?= $(shell nproc)
CMAKE_GEN := -G Ninja
# Sources are compiled in batches of eight: a clean build parses the Qt and standard headers and
# instantiates their templates once per batch instead of once per file.
UNITY := -DCMAKE_UNITY_BUILD=ON -DCMAKE_UNITY_BUILD_BATCH_SIZE=8
RELEASE_DIR := build/release
TEST_DIR := build/test
BENCH_DIR := build/bench

.PHONY: deps run release test bench fuzz clean

deps:
	@scripts/install-deps

release: deps
	@cmake -S . -B $(RELEASE_DIR) $(CMAKE_GEN) $(UNITY) -DCMAKE_BUILD_TYPE=Release -DTANDREL_TESTS=OFF > /dev/null
	@cmake --build $(RELEASE_DIR) --parallel $(JOBS)

run: release
	./$(RELEASE_DIR)/tandrel

test: deps
	@cmake -S . -B $(TEST_DIR) $(CMAKE_GEN) $(UNITY) -DCMAKE_BUILD_TYPE=Debug -DTANDREL_SANITIZE=ON -DTANDREL_BENCH=ON > /dev/null
	@cmake --build $(TEST_DIR) --parallel $(JOBS)
	cd $(TEST_DIR) && QT_QPA_PLATFORM=offscreen ctest --output-on-failure --parallel $(JOBS)

bench: deps
	@cmake -S . -B $(BENCH_DIR) $(CMAKE_GEN) -DCMAKE_BUILD_TYPE=Release -DTANDREL_TESTS=OFF -DTANDREL_BENCH=ON > /dev/null
	@cmake --build $(BENCH_DIR) --parallel $(JOBS)
	@for b in $(BENCH_DIR)/bench/*_bench; do echo "== $$b"; QT_QPA_PLATFORM=offscreen $$b || exit 1; done

fuzz:
	@FUZZ_SECONDS=$(or $(FUZZ_SECONDS),60) FUZZ_JOBS=$(or $(FUZZ_JOBS),3) scripts/fuzz

clean:
	rm -rf build

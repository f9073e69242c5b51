# make run:   install what is missing, build, start Corvanta.
# make test:  install what is missing, build with sanitizers, run every test.
# make bench: build and run the benchmarks (optimised build).
JOBS ?= $(shell nproc)
RUN_DIR := build/run
TEST_DIR := build/test

.PHONY: run test bench deps build-run build-test clean

deps:
	@scripts/install-deps

build-run: deps
	cmake -S . -B $(RUN_DIR) -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCORVANTA_TESTS=OFF
	cmake --build $(RUN_DIR) -j $(JOBS)

run: build-run
	$(RUN_DIR)/main/corvanta

build-test: deps
	cmake -S . -B $(TEST_DIR) -G Ninja -DCMAKE_BUILD_TYPE=Debug -DCORVANTA_SANITIZE=ON -DCORVANTA_BENCH=OFF
	cmake --build $(TEST_DIR) -j $(JOBS)

test: build-test
	cd $(TEST_DIR) && ctest --output-on-failure -j $(JOBS)

bench: build-run
	@for b in $(RUN_DIR)/bench/*_bench; do echo "== $$b"; $$b; done

clean:
	rm -rf build

# The two commands a newcomer needs: `make run` and `make test`.
BUILD ?= build
BENCH_BUILD ?= build-bench
STORE ?= store
CMAKE_FLAGS ?= -DVANTRO_SANITIZE=ON -DCMAKE_BUILD_TYPE=Debug

.PHONY: all build run test bench clean

all: build

$(BUILD)/build.ninja:
	cmake -S . -B $(BUILD) -G Ninja $(CMAKE_FLAGS)

build: $(BUILD)/build.ninja
	cmake --build $(BUILD)

run: build
	@test -d $(STORE) || $(BUILD)/vantro setup $(STORE) --demo
	$(BUILD)/vantro run --machine $(STORE)

test: build
	cd $(BUILD) && ctest --output-on-failure

$(BENCH_BUILD)/build.ninja:
	cmake -S . -B $(BENCH_BUILD) -G Ninja -DCMAKE_BUILD_TYPE=Release -DVANTRO_TESTS=OFF -DVANTRO_BENCH=ON

bench: $(BENCH_BUILD)/build.ninja
	cmake --build $(BENCH_BUILD)
	@for b in $(BENCH_BUILD)/bench/bench_*; do $$b; done

clean:
	rm -rf $(BUILD) $(BENCH_BUILD)

# The two commands a newcomer needs: `make run` and `make test`. `make help` lists all.
RUN_BUILD ?= build-run
TEST_BUILD ?= build
BENCH_BUILD ?= build-bench
STORE ?= store
PREFIX ?= /usr/local
EXTRA_CMAKE_FLAGS ?=

.PHONY: help deps program run test bench install clean

help:
	@echo "make run     install what is missing, build the program (Release, $(RUN_BUILD)/),"
	@echo "             set up a demo store in $(STORE)/ if there is none, open the suite"
	@echo "make test    install what is missing, build everything with sanitizers ($(TEST_BUILD)/),"
	@echo "             run every test"
	@echo "make bench   build the benchmarks (Release, $(BENCH_BUILD)/) and run them"
	@echo "make program build the program only, without opening it"
	@echo "make install install the program, its manual page and bash completion in"
	@echo "             PREFIX (default /usr/local; make install PREFIX=~/.local)"
	@echo "make deps    install the missing Debian packages (scripts/install-deps)"
	@echo "make clean   remove the build folders (never the store)"

deps:
	@scripts/install-deps

$(RUN_BUILD)/build.ninja:
	@scripts/install-deps
	cmake -S . -B $(RUN_BUILD) -G Ninja -DCMAKE_BUILD_TYPE=Release -DVANTRO_TESTS=OFF $(EXTRA_CMAKE_FLAGS)

$(TEST_BUILD)/build.ninja:
	@scripts/install-deps
	cmake -S . -B $(TEST_BUILD) -G Ninja -DCMAKE_BUILD_TYPE=Debug -DVANTRO_SANITIZE=ON $(EXTRA_CMAKE_FLAGS)

$(BENCH_BUILD)/build.ninja:
	@scripts/install-deps
	cmake -S . -B $(BENCH_BUILD) -G Ninja -DCMAKE_BUILD_TYPE=Release -DVANTRO_TESTS=OFF -DVANTRO_BENCH=ON $(EXTRA_CMAKE_FLAGS)

program: deps $(RUN_BUILD)/build.ninja
	@cmake --build $(RUN_BUILD) --target vantro

run: program
	@test -d $(STORE) || $(RUN_BUILD)/vantro setup $(STORE) --demo
	$(RUN_BUILD)/vantro run --machine $(STORE)

test: deps $(TEST_BUILD)/build.ninja
	cmake --build $(TEST_BUILD)
	cd $(TEST_BUILD) && ctest --output-on-failure -j2

bench: deps $(BENCH_BUILD)/build.ninja
	cmake --build $(BENCH_BUILD)
	@for b in $(BENCH_BUILD)/bench/bench_*; do $$b; done

install: program
	@cmake --build $(RUN_BUILD) --target vantro_completion
	cmake --install $(RUN_BUILD) --prefix $(PREFIX)

clean:
	rm -rf $(RUN_BUILD) $(TEST_BUILD) $(BENCH_BUILD)

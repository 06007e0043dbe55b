# Thin wrapper over the CMake presets.
.PHONY: run test asan fuzz bench build clean format

build:
	cmake --preset dev >/dev/null
	cmake --build --preset dev

# Starts in examples/, so the sample data set CLASS can be loaded at once.
run: build
	cd examples && ../build/dev/tabulor

test: build
	ctest --preset dev

asan:
	cmake --preset asan >/dev/null
	cmake --build --preset asan
	ctest --preset asan

fuzz:
	cmake --preset fuzz >/dev/null
	cmake --build --preset fuzz

bench:
	cmake --preset release >/dev/null
	cmake --build --preset release
	./bench/run_benchmarks.sh build/release
	./bench/command_line_job.sh build/release

format:
	clang-format -i $$(git ls-files '*.cpp' '*.hpp')

clean:
	rm -rf build

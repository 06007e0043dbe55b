# Thin wrapper over the CMake presets. Each target first checks the Debian packages it needs
# (tools/install_deps.sh installs them as root, or names the command to run).
.PHONY: run test asan fuzz bench build program clean format man

build:
	@sh tools/install_deps.sh all
	cmake --preset dev >/dev/null
	cmake --build --preset dev

# Only the program: the tests and benchmarks are built by `make test` and `make bench`.
program:
	@sh tools/install_deps.sh program
	cmake --preset dev >/dev/null
	cmake --build --preset dev --target tabulor

# Starts in examples/, so the sample data set CLASS can be loaded at once.
run: program
	cd examples && ../build/dev/tabulor

test: build
	ctest --preset dev

asan:
	@sh tools/install_deps.sh all
	cmake --preset asan >/dev/null
	cmake --build --preset asan
	ctest --preset asan

fuzz:
	@sh tools/install_deps.sh all
	cmake --preset fuzz >/dev/null
	cmake --build --preset fuzz

bench:
	@sh tools/install_deps.sh all
	cmake --preset release >/dev/null
	cmake --build --preset release
	./bench/run_benchmarks.sh build/release
	./bench/command_line_job.sh build/release
	./bench/peer_job.sh build/release

# The manual page's help pages, from the program's help texts (src/shell/help_texts.cpp).
man:
	cmake --preset dev >/dev/null
	cmake --build --preset dev --target tabulor_help_roff
	sh tools/help_pages/help_pages_man.sh write build/dev/tests/tabulor_help_roff docs/tabulor.1

format:
	clang-format -i $$(git ls-files '*.cpp' '*.hpp')

clean:
	rm -rf build

# The front door. Every target installs what it lacks first; CMake and npm do the work.

# scripts/setup puts a newer Node.js here when the system's is too old.
export PATH := $(CURDIR)/build/node/node_modules/.bin:$(PATH)

# All builds write dist/, and each uses every core anyway.
.NOTPARALLEL:
.PHONY: run build windows test test-host test-page test-app test-windows lint format bench clean

# $(call compile,PRESET,OPTIONS,TARGET)
compile = cmake --preset $(1) --log-level=WARNING $(2) && cmake --build build/$(1) --target $(3)
with_tests = $(call compile,$(1),-DBUILD_TESTING=ON,$(2))

cpp_files = $(shell find src tests bench -name '*.cpp' -o -name '*.h')

run: build
	build/linux/quillbastion

build:
	scripts/setup linux
	$(call compile,linux,,quillbastion)

windows:
	scripts/setup windows
	$(call compile,windows,,quillbastion)

test: test-host test-page test-app test-windows

test-host:
	scripts/setup test-host
	$(call with_tests,linux,host-tests)
	build/linux/host-tests --gtest_brief=1
	$(call with_tests,sanitize,host-tests)
	build/sanitize/host-tests --gtest_brief=1

test-page:
	scripts/setup test-page
	npm run test:page

test-app:
	scripts/setup test-app
	$(call with_tests,linux,all)
	npm run test:app

test-windows:
	scripts/setup test-windows
	$(call with_tests,windows,all)
	scripts/with-wine wine build/windows/host-tests.exe --gtest_brief=1
	scripts/with-wine npm run test:windows

lint:
	scripts/setup lint
	clang-format-19 --dry-run --Werror $(cpp_files)
	shellcheck .ci/run scripts/setup scripts/render-icons scripts/with-wine
	npm run lint
	cmake --preset linux --log-level=WARNING
	run-clang-tidy-19 -quiet -p build/linux '^$(CURDIR)/src/(?!base/json_library)'

format:
	scripts/setup lint
	clang-format-19 -i $(cpp_files)
	npm run format

bench:
	scripts/setup bench
	$(call with_tests,linux,all)
	npm run --silent bench

clean:
	rm -rf build dist

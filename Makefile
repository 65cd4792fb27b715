# The two commands of the README; everything else is CMake presets.
PRESET ?= default
JOBS ?= $(shell nproc)

.PHONY: play test build deps sanitize fuzz clean

deps:
	@scripts/install-deps.sh

build: deps
	cmake --preset $(PRESET) >/dev/null
	cmake --build --preset $(PRESET) -j $(JOBS)

play: build
	@build/$(PRESET)/Engine/Launch/brewhollow $(ARGS)

test: build
	ctest --preset $(PRESET)

sanitize:
	$(MAKE) test PRESET=sanitize

clean:
	rm -rf build

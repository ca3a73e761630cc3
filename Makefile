# Thin wrappers over the CMake presets. JOBS bounds both compiling and testing.
JOBS ?= $(shell nproc)

.PHONY: build test run bench gallery fuzz lint format tidy packages clean

build: build/release/build.ninja
	cmake --build --preset release -j $(JOBS)

# test and run first install what packages.txt names and the machine lacks (a quick look when nothing is).
test: packages build/test/build.ninja
	cmake --build --preset test -j $(JOBS)
	ctest --preset test -j $(JOBS)

run: packages build
	scripts/run

# Frame times of the engine against raw GL and SDL_Renderer, offscreen; the ratios go to build/bench.json. Then the
# fishing room, offscreen on the software GL driver, against the local server in the same process, with the player
# on automatic fire and three robots, 150 fish and 200 shots: room_update_ms_p99 (the frame without its GL calls),
# room_frame_ms_p99 (the whole frame, the driver's finish included), room_draw_calls (the most of any frame),
# room_rss_mb, and room_update_growth (room_update_ms_p99 at four times the fish and shots over the same).
# Then start_to_login_ms: the built game started seven times, offscreen, each in a fresh data folder against the local
# server, from the process start to its first presented frame of the login screen, the splash's scripted second
# taken off (the median; start_to_login_worst_ms the slowest). And the soak: an hour of game time, the client and the
# local server in one process on the manual clock, in rounds of five minutes (the lobby's windows opened by name and
# closed, then a room change); soak_rss_growth_percent is the resident memory's growth from minute 5 to minute 60,
# soak_nodes_start and soak_nodes_end the nodes on the stage (the sea's aside) then.
bench: build/release/build.ninja
	cmake --preset release >/dev/null
	cmake --build --preset release -j $(JOBS) --target ondavel_bench ondavel_assets
	build/release/bin/ondavel_bench --out build/bench.json

# Every window, shot with its sample data: build/gallery/<VIEW_NAME>.png, <VIEW_NAME>.<tab>.png and index.html.
# Fails, listing them, on what a player would see wrong.
gallery: packages build/test/build.ninja
	cmake --build --preset test -j $(JOBS) --target ondavel-gallery ondavel_assets
	build/test/bin/ondavel-gallery --out build/gallery

# Feeds each fuzzer for a minute. What it learns stays in build/fuzz/corpus; findings go to build/fuzz/crashes.
FUZZ_SECONDS ?= 60
fuzz: build/fuzz/build.ninja
	cmake --build --preset fuzz -j $(JOBS) --target ondavel_fuzzers
	scripts/fuzz $(FUZZ_SECONDS)

lint:
	scripts/check-includes
	scripts/sources | xargs -P $(JOBS) -n 32 clang-format-19 --dry-run --Werror

format:
	scripts/sources | xargs -P $(JOBS) -n 32 clang-format-19 -i

tidy: build/tidy/build.ninja
	cmake --build --preset tidy -j $(JOBS) -- -k 0

packages:
	@scripts/install-packages

build/%/build.ninja: | packages
	cmake --preset $*

clean:
	rm -rf build

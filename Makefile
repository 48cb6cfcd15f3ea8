# The README's commands. Every target installs what is missing first.
BUILD      ?= build
ASAN_BUILD ?= build-asan
BENCH_BUILD ?= build-bench
FUZZ_BUILD ?= build-fuzz
WINDOWS_BUILD ?= build-windows
JOBS       ?= $(shell nproc)
FUZZ_SECONDS ?= 30
ROUNDS     ?= 21

.PHONY: all deps build run test asan bench bench-startup fuzz screenshots package package-check clean format

all: build

deps:
	@sh tools/install-deps.sh

$(BUILD)/build.ninja: CMakeLists.txt | deps
	cmake -S . -B $(BUILD) -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo

build: deps $(BUILD)/build.ninja
	cmake --build $(BUILD) -j $(JOBS)

run: build
	./$(BUILD)/tarvolin

test: build
	cd $(BUILD) && ctest --output-on-failure -j $(JOBS)

asan: deps
	cmake -S . -B $(ASAN_BUILD) -G Ninja -DCMAKE_BUILD_TYPE=Debug \
	  -DCMAKE_CXX_FLAGS="-fsanitize=address,undefined -fno-sanitize-recover=undefined -fno-omit-frame-pointer"
	cmake --build $(ASAN_BUILD) -j $(JOBS)
	cd $(ASAN_BUILD) && \
	  ASAN_OPTIONS=detect_leaks=1 \
	  LSAN_OPTIONS=suppressions=$(CURDIR)/tools/lsan.supp:print_suppressions=0 \
	  UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
	  ctest --output-on-failure -j $(JOBS)

bench: deps
	cmake -S . -B $(BENCH_BUILD) -G Ninja -DCMAKE_BUILD_TYPE=Release -DTARVOLIN_BENCH=ON -DTARVOLIN_TESTS=OFF
	cmake --build $(BENCH_BUILD) -j $(JOBS)
	QT_QPA_PLATFORM=offscreen ./$(BENCH_BUILD)/bench/tarvolin_bench

# Start-up against a bare Qt window, offscreen and (when present) under Xvfb.
bench-startup: deps
	cmake -S . -B $(BENCH_BUILD) -G Ninja -DCMAKE_BUILD_TYPE=Release -DTARVOLIN_BENCH=ON -DTARVOLIN_TESTS=OFF
	cmake --build $(BENCH_BUILD) -j $(JOBS) --target tarvolin_bare_window tarvolin_startup_probe
	LC_ALL=C.UTF-8 QT_QPA_PLATFORM=offscreen python3 tools/bench_startup.py $(BENCH_BUILD) $(ROUNDS)
	if command -v xvfb-run >/dev/null; then \
	  LC_ALL=C.UTF-8 QT_QPA_PLATFORM=xcb xvfb-run -a -s "-screen 0 1280x1024x24" \
	    python3 tools/bench_startup.py $(BENCH_BUILD) $(ROUNDS); fi
	if [ -x /usr/lib/wine/wine64 ]; then $(MAKE) bench-startup-windows; fi

# The same on Windows under Wine: the program against a bare Qt window built
# the same way (run by bench-startup where Wine is installed).
bench-startup-windows: windows-deps $(WINDOWS_BUILD)/build.ninja
	cmake --build $(WINDOWS_BUILD) -j $(JOBS) --target tarvolin_bare_window tarvolin_startup_probe
	sh tools/with-xvfb.sh sh -c 'TARVOLIN_WINE_DISPLAY=$$DISPLAY \
	  python3 tools/bench_startup_wine.py $(WINDOWS_BUILD) $(ROUNDS)'

fuzz: deps
	cmake -S . -B $(FUZZ_BUILD) -G Ninja -DCMAKE_BUILD_TYPE=Debug -DCMAKE_CXX_COMPILER=clang++ \
	  -DTARVOLIN_FUZZ=ON -DTARVOLIN_TESTS=OFF -DTARVOLIN_GUI=OFF
	cmake --build $(FUZZ_BUILD) -j $(JOBS)
	sh tools/run-fuzz.sh $(FUZZ_BUILD) $(FUZZ_SECONDS)

# The second set is taken on a machine without Tahoma (the fallback font).
screenshots: build
	LC_ALL=C.UTF-8 QT_QPA_PLATFORM=offscreen ./$(BUILD)/tools/tarvolin_screenshots $(BUILD)/screenshots
	LC_ALL=C.UTF-8 QT_QPA_PLATFORM=offscreen XDG_DATA_HOME=$(abspath $(BUILD))/no-tahoma/data \
	  XDG_DATA_DIRS=$(abspath $(BUILD))/no-tahoma/data \
	  FONTCONFIG_FILE=$(abspath $(BUILD))/no-tahoma/fonts.conf \
	  ./$(BUILD)/tools/tarvolin_screenshots $(BUILD)/screenshots/fallback

# Windows, cross-built here (MinGW-w64, and Qt for Windows built once from
# Debian's source into ~/.cache/tarvolin by tools/build-qt-windows.sh). The
# one way to configure it is the toolchain file (or `cmake --preset windows`).
WINDOWS_CONFIGURE = cmake -S . -B $(WINDOWS_BUILD) -G Ninja -DCMAKE_BUILD_TYPE=Release \
  -DCMAKE_TOOLCHAIN_FILE=$(CURDIR)/cmake/mingw-w64-x86_64.cmake

windows-deps:
	@sh tools/install-deps.sh windows

$(WINDOWS_BUILD)/build.ninja: CMakeLists.txt | windows-deps
	JOBS=$(JOBS) $(WINDOWS_CONFIGURE)

# build-windows/stage/ (tarvolin.exe with what it loads) and the portable zip.
windows: windows-deps $(WINDOWS_BUILD)/build.ninja
	cmake --build $(WINDOWS_BUILD) -j $(JOBS) --target windows_zip

# build-windows/tarvolin-<version>-x64.msi
windows-msi: windows-deps $(WINDOWS_BUILD)/build.ninja
	cmake --build $(WINDOWS_BUILD) -j $(JOBS) --target windows_msi

# Every test of the Windows build under Wine (the GUI tests on a private Xvfb
# where they need real windows; both Wine prefixes made first, outside any
# test's time limit), every page and window's screenshot with nothing cut in
# it, then the MSI and the zip installed and run as an IT department would
# (tools/windows-install-test.sh).
test-windows: windows-deps $(WINDOWS_BUILD)/build.ninja
	cmake --build $(WINDOWS_BUILD) -j $(JOBS) --target all windows_zip windows_msi
	sh tools/with-xvfb.sh sh -c 'cd $(WINDOWS_BUILD) && export TARVOLIN_WINE_DISPLAY=$$DISPLAY && \
	  sh wine-run.sh cmd /c exit && TARVOLIN_WINE_DECIMAL=. sh wine-run.sh cmd /c exit && \
	  ctest --output-on-failure -j $(JOBS)'
	$(WINDOWS_SCREENSHOTS)
	sh tools/with-xvfb.sh sh tools/windows-install-test.sh $(WINDOWS_BUILD)

# Every page and window on Windows (the windows platform under Xvfb and Wine),
# each checked for cut text: the tool fails if any is cut.
WINDOWS_SCREENSHOTS = sh tools/with-xvfb.sh sh -c 'QT_QPA_PLATFORM=windows \
  TARVOLIN_WINE_DISPLAY=$$DISPLAY sh $(WINDOWS_BUILD)/wine-run.sh \
  $(WINDOWS_BUILD)/tools/tarvolin_screenshots.exe Z:$(abspath $(WINDOWS_BUILD))/screenshots'
screenshots-windows: windows-deps $(WINDOWS_BUILD)/build.ninja
	cmake --build $(WINDOWS_BUILD) -j $(JOBS) --target tarvolin_screenshots
	$(WINDOWS_SCREENSHOTS)

.PHONY: windows windows-deps windows-msi screenshots-windows bench-startup-windows
.PHONY: test-windows clean-windows

# A record printed through a CUPS printer of its own (cups-pdf) and read back.
cups-print-check: build
	sh tools/cups-print-check.sh $(BUILD)

# What Orca 43 (Debian's screen reader) speaks while the built program is
# worked by the keyboard: a private Xvfb, D-Bus session, AT-SPI bus and Orca,
# all stopped by their ids when the run ends.
test-a11y: build
	@sh tools/install-deps.sh a11y
	/usr/bin/python3 tests/a11y/orca_check.py $(BUILD)/tarvolin $(BUILD)/a11y

.PHONY: cups-print-check test-a11y
clean: clean-windows
clean-windows:
	rm -rf $(WINDOWS_BUILD)

package: build
	cd $(BUILD) && cpack -G DEB

package-check: package
	bash tools/package-check.sh $(BUILD)

format:
	clang-format -i $$(git ls-files '*.cpp' '*.h')

clean:
	rm -rf $(BUILD) $(ASAN_BUILD) $(BENCH_BUILD) $(FUZZ_BUILD)

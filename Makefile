# Two commands for a fresh Debian 12 or 13 machine: `make run` and `make test`.
# Every Debian package the project needs is listed here and nowhere else.

# To build and run: compiler, CMake, Qt 6 Widgets (its JPEG and platform
# plugins come with it), the fonts the table uses, Qt's own texts in Russian,
# and libxcb, to tell why an X display would not open and to keep the reward
# window out of the taskbar.
PACKAGES := g++ cmake make qt6-base-dev libxcb1-dev fonts-liberation2 fonts-dejavu-core \
            qt6-translations-l10n
# `make pictures` draws with DejaVu.
PICTURE_PACKAGES := fonts-dejavu-core fonts-dejavu-extra
# `make package` builds a .deb: dpkg-dev brings dpkg-buildflags and
# dpkg-shlibdeps, and CPack finds the binaries to read with `file`.
PACKAGE_PACKAGES := dpkg-dev file
# The benchmarks build against Google Benchmark and xcb (the game's own
# packages bring xcb); `make bench` runs the start-up comparison on an Xvfb of
# its own, with a session bus of its own.
BENCH_BUILD_PACKAGES := libbenchmark-dev
BENCH_PACKAGES := $(BENCH_BUILD_PACKAGES) xvfb dbus-daemon
# `make test` validates the desktop entry and the AppStream metainfo, checks
# that the picture generator still draws the committed pictures, builds the
# .deb and runs lintian on it, and builds the benchmarks so that they keep
# compiling. It runs the window tests again on an X server with a window
# manager and on a Wayland compositor, each with a session bus of its own, and
# reads the window manager's frames and work area (xprop, xwininfo).
TEST_PACKAGES := desktop-file-utils appstream lintian $(PACKAGE_PACKAGES) $(PICTURE_PACKAGES) \
                 $(BENCH_BUILD_PACKAGES) xvfb openbox x11-utils weston qt6-wayland dbus-daemon
# `make test` also starts the game twenty times under a headless GNOME Shell
# on Wayland, with XWayland, and reads where GNOME shows its windows.
GNOME_TEST_PACKAGES := gnome-shell xwayland libglib2.0-bin dbus-daemon
# And under a headless KWin (KDE Plasma's compositor, with its Breeze frames)
# and a headless sway, each with XWayland, reading their windows through a
# KWin script over D-Bus and sway's tree (jq), and under i3 on Xvfb.
DESKTOP_TEST_PACKAGES := kwin-wayland kwin-style-breeze sway i3-wm jq xwayland dbus-bin dbus-daemon
# `make screenshot` plays a round on a real X server with a window manager:
# Xvfb and openbox, xdotool to click, xprop to read the frame, ImageMagick to
# grab, and a session bus of its own for the game.
SCREENSHOT_PACKAGES := xvfb openbox xdotool x11-utils imagemagick dbus-daemon

JOBS ?= $(shell nproc 2>/dev/null || echo 2)
SUDO := $(if $(filter 0,$(shell id -u)),,sudo)
RELEASE := build/release
CHECKED := build/checked
PACKAGE := build/package

.PHONY: run test soak bench pictures package screenshot release checked clean

run: release
	@$(RELEASE)/tavlo

test: checked
	cd $(CHECKED) && ctest --output-on-failure -j$(JOBS)

# The random player of tst_soak for a million actions on the checked build,
# with the tests' own settings (sanitizers, offscreen) but no time limit.
# It prints its seed; `make soak SEED=n` plays that run again.
SOAK_ACTIONS ?= 1000000
soak: checked
	@seed=$${SEED:-$$(od -An -N4 -tu4 /dev/urandom | tr -d ' ')}; \
	echo "soak: seed $$seed, $(SOAK_ACTIONS) actions; replay with: make soak SEED=$$seed"; \
	cd $(CHECKED) && SOAK_SEED=$$seed SOAK_ACTIONS=$(SOAK_ACTIONS) \
	  sh tests/with_test_environment.sh env QTEST_FUNCTION_TIMEOUT=86400000 \
	  tests/program/tst_soak -maxwarnings 0

# On a Release build: the clicks, the shuffle and the picture stores in
# process, then start-up time and peak memory against the floor, a Qt window
# with a menu bar and a push button, on an X server of its own with no window
# manager, whose ratios end the output. BENCHMARKS.md has the figures. The
# comparison's sixty starts and more take longer than a test's 100 s.
bench: release
	@$(call install-missing,$(BENCH_PACKAGES))
	cmake -S . -B $(RELEASE) -DTAVLO_BENCHMARKS=ON
	cmake --build $(RELEASE) -j$(JOBS) --target bench_game bare_window menu_window startup_compare
	QT_QPA_PLATFORM=offscreen $(RELEASE)/bench/bench_game
	RUN_LIMIT=900 tests/support/on_x11.sh -wm none -screen 1280x1024 \
	  $(RELEASE)/bench/startup_compare --runs 15 \
	  $(RELEASE)/bench/bare_window $(RELEASE)/bench/menu_window $(RELEASE)/tavlo

# The pictures are committed, so `make run` does not build their generator.
pictures: release
	@$(call install-missing,$(PICTURE_PACKAGES))
	cmake --build $(RELEASE) -j$(JOBS) --target tavlo_pictures
	$(RELEASE)/tools/tavlo_pictures assets

# A .deb built as Debian builds: Release, hardened, stripped; its path is
# printed last.
package:
	@$(call install-missing,$(PACKAGES) $(PACKAGE_PACKAGES))
	cmake -DSOURCE_DIR=$(CURDIR) -DBUILD_DIR=$(CURDIR)/$(PACKAGE) -DJOBS=$(JOBS) \
	      -P cmake/build_deb.cmake

# Renews the README's screenshot of a round in play beside a reward window
# that shows part of its picture (`make screenshot SCREENSHOT=file.png` takes
# one elsewhere), in an X session of its own. Its sixty rounds at most may
# take longer than a test's 100 s on a busy machine.
SCREENSHOT ?= data/screenshots/round.png
screenshot: release
	@$(call install-missing,$(SCREENSHOT_PACKAGES))
	RUN_LIMIT=300 tests/support/on_x11.sh -screen 800x640 -white-root \
	  data/screenshots/take_screenshot.sh $(RELEASE)/tavlo $(SCREENSHOT)

release:
	@$(call install-missing,$(PACKAGES))
	cmake -S . -B $(RELEASE) -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF -DTAVLO_BENCHMARKS=OFF
	cmake --build $(RELEASE) -j$(JOBS) --target tavlo

# Debug build with AddressSanitizer and UndefinedBehaviorSanitizer, where any
# compiler warning stops the build.
checked:
	@$(call install-missing,$(PACKAGES) $(TEST_PACKAGES) $(GNOME_TEST_PACKAGES) \
	                        $(DESKTOP_TEST_PACKAGES))
	cmake -S . -B $(CHECKED) -DCMAKE_BUILD_TYPE=Debug -DTAVLO_SANITIZE=ON -DBUILD_TESTING=ON \
	      -DTAVLO_WARNINGS_AS_ERRORS=ON
	cmake --build $(CHECKED) -j$(JOBS)

clean:
	rm -rf build

# Installs only the packages that are missing, so a second run costs one
# dpkg query per package.
define install-missing
missing=""; \
for p in $(1); do \
  dpkg-query -W -f='$${Status}' $$p 2>/dev/null | grep -q 'install ok installed' || missing="$$missing $$p"; \
done; \
if [ -n "$$missing" ]; then \
  echo "Installing:$$missing"; \
  $(SUDO) apt-get update -q && \
  DEBIAN_FRONTEND=noninteractive $(SUDO) apt-get install -y -q --no-install-recommends $$missing; \
fi
endef

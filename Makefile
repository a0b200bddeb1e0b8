# Two commands for a fresh Debian 12 machine: `make run` and `make test`.
# Every Debian package the project needs is listed here and nowhere else.

# To build and run: compiler, CMake, Qt 6 Widgets (its JPEG and platform
# plugins come with it) and the fonts the table uses.
PACKAGES := g++ cmake make qt6-base-dev fonts-liberation2 fonts-dejavu-core
# `make pictures` draws with DejaVu.
PICTURE_PACKAGES := fonts-dejavu-core fonts-dejavu-extra
# `make test` validates the desktop entry and the AppStream metainfo, and
# checks that the picture generator still draws the committed pictures. It
# runs the window tests again on an X server with a window manager and on a
# Wayland compositor, each with a session bus of its own, and watches the
# game's windows map and its X server die (xev, xprop).
TEST_PACKAGES := desktop-file-utils appstream $(PICTURE_PACKAGES) \
                 xvfb openbox x11-utils weston qt6-wayland dbus-daemon

JOBS ?= $(shell nproc 2>/dev/null || echo 2)
SUDO := $(if $(filter 0,$(shell id -u)),,sudo)
RELEASE := build/release
CHECKED := build/checked

.PHONY: run test soak bench pictures release checked clean

run: release
	@$(RELEASE)/tavlo

test: checked
	cd $(CHECKED) && ctest --output-on-failure -j$(JOBS)

# The random player of tst_soak for a million actions on the checked build.
# It prints its seed; `make soak SEED=n` plays that run again.
SOAK_ACTIONS ?= 1000000
soak: checked
	@seed=$${SEED:-$$(od -An -N4 -tu4 /dev/urandom | tr -d ' ')}; \
	echo "soak: seed $$seed, $(SOAK_ACTIONS) actions; replay with: make soak SEED=$$seed"; \
	cd $(CHECKED) && SOAK_SEED=$$seed SOAK_ACTIONS=$(SOAK_ACTIONS) QT_QPA_PLATFORM=offscreen \
	  QTEST_FUNCTION_TIMEOUT=86400000 \
	  ASAN_OPTIONS=detect_leaks=1:abort_on_error=0:halt_on_error=1 \
	  LSAN_OPTIONS=suppressions=$(CURDIR)/tests/lsan.supp:print_suppressions=0 \
	  UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1 \
	  tests/tst_soak -maxwarnings 0

# Start-up time, click time and peak memory, measured on a Release build.
bench: release
	cmake -S . -B $(RELEASE) -DTAVLO_BENCHMARKS=ON
	cmake --build $(RELEASE) -j$(JOBS) --target bench_game
	QT_QPA_PLATFORM=offscreen $(RELEASE)/bench/bench_game

pictures: release
	@$(call install-missing,$(PICTURE_PACKAGES))
	$(RELEASE)/tools/tavlo_pictures assets

release:
	@$(call install-missing,$(PACKAGES))
	cmake -S . -B $(RELEASE) -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF
	cmake --build $(RELEASE) -j$(JOBS)

# Debug build with AddressSanitizer and UndefinedBehaviorSanitizer.
checked:
	@$(call install-missing,$(PACKAGES) $(TEST_PACKAGES))
	cmake -S . -B $(CHECKED) -DCMAKE_BUILD_TYPE=Debug -DTAVLO_SANITIZE=ON -DBUILD_TESTING=ON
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

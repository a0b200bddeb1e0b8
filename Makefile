# Two commands for a fresh Debian 12 machine: `make run` and `make test`.
# Every Debian package the project needs is listed here and nowhere else.

# Build and run: compiler, CMake, Qt 6 Widgets (the JPEG and platform plugins
# come with it), and the fonts the table falls back to.
PACKAGES := g++ cmake make qt6-base-dev fonts-liberation2 fonts-dejavu-core
# Only `make pictures` needs more: the faces are drawn with DejaVu.
PICTURE_PACKAGES := fonts-dejavu-core fonts-dejavu-extra

JOBS ?= $(shell nproc 2>/dev/null || echo 2)
SUDO := $(if $(filter 0,$(shell id -u)),,sudo)
RELEASE := build/release
CHECKED := build/checked

.PHONY: run test pictures deps picture-deps release checked clean

run: release
	@$(RELEASE)/tavlo

test: checked
	cd $(CHECKED) && ctest --output-on-failure -j$(JOBS)

pictures: picture-deps release
	$(RELEASE)/tools/tavlo_pictures assets

release: deps
	cmake -S . -B $(RELEASE) -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF
	cmake --build $(RELEASE) -j$(JOBS)

# Debug build with AddressSanitizer and UndefinedBehaviorSanitizer.
checked: deps
	cmake -S . -B $(CHECKED) -DCMAKE_BUILD_TYPE=Debug -DTAVLO_SANITIZE=ON -DBUILD_TESTING=ON
	cmake --build $(CHECKED) -j$(JOBS)

deps:
	@$(call install-missing,$(PACKAGES))

picture-deps:
	@$(call install-missing,$(PICTURE_PACKAGES))

clean:
	rm -rf build

# Installs only the packages that are not installed yet, so a second run costs
# one dpkg query per package.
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

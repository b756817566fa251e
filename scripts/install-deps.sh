#!/usr/bin/env bash
# Installs the Debian 12 packages the game, its tools and its tests need; does nothing when all are present.
set -euo pipefail

PACKAGES=(
  build-essential cmake pkg-config ninja-build
  libsdl2-dev libx11-dev libgl-dev libepoxy-dev libglm-dev
  libcairo2-dev libpango1.0-dev
  fonts-liberation fonts-dejavu-core fonts-comic-neue fonts-wqy-microhei
  libjpeg62-turbo-dev
  libvorbis-dev libxmp-dev libmpg123-dev
  libfluidsynth-dev libjack-jackd2-dev timgm6mb-soundfont
  libasio-dev zlib1g-dev nettle-dev
  googletest libgtest-dev libgmock-dev libbenchmark-dev
  xvfb xauth xfonts-base xdotool imagemagick x11-utils mesa-utils libgl1-mesa-dri
  clang
  desktop-file-utils appstream
)

# Speeds up later builds on the same machine; everything builds without it.
OPTIONAL_PACKAGES=(ccache)

installed() {
  dpkg-query -W -f='${Status}' "$1" 2>/dev/null | grep -q "install ok installed"
}

missing=()
for p in "${PACKAGES[@]}"; do
  installed "$p" || missing+=("$p")
done
optional=()
for p in "${OPTIONAL_PACKAGES[@]}"; do
  installed "$p" || optional+=("$p")
done

if [ ${#missing[@]} -eq 0 ] && [ ${#optional[@]} -eq 0 ]; then
  exit 0
fi

SUDO=""
if [ "$(id -u)" -ne 0 ]; then
  SUDO="sudo"
fi
export DEBIAN_FRONTEND=noninteractive

if [ ${#missing[@]} -gt 0 ]; then
  echo "Installing: ${missing[*]}"
  $SUDO apt-get update -qq
  $SUDO apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi
if [ ${#optional[@]} -gt 0 ]; then
  echo "Installing (optional): ${optional[*]}"
  if [ ${#missing[@]} -eq 0 ]; then $SUDO apt-get update -qq || true; fi
  $SUDO apt-get install -y -qq --no-install-recommends "${optional[@]}" ||
    echo "Not installed: ${optional[*]}; the build goes on without them."
fi

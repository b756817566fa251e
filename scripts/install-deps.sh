#!/usr/bin/env bash
# Installs the Debian 12 packages the game, its tools and its tests need; does nothing when all are present.
set -euo pipefail

PACKAGES=(
  build-essential cmake pkg-config ninja-build ccache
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
)

missing=()
for p in "${PACKAGES[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$p")
  fi
done

if [ ${#missing[@]} -eq 0 ]; then
  exit 0
fi

SUDO=""
if [ "$(id -u)" -ne 0 ]; then
  SUDO="sudo"
fi

echo "Installing: ${missing[*]}"
export DEBIAN_FRONTEND=noninteractive
$SUDO apt-get update -qq
$SUDO apt-get install -y -qq --no-install-recommends "${missing[@]}"

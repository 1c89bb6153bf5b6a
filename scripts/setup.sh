#!/usr/bin/env bash
# Installs what the project needs on Debian 12 (when missing), then configures and builds into
# build/. Used by run.sh and test.sh; safe to run again.
set -euo pipefail
cd "$(dirname "$0")/.."

packages=(
  build-essential cmake pkg-config git ccache clang clang-format libclang-rt-14-dev
  qt6-base-dev qt6-serialport-dev libqt6opengl6-dev libgl-dev libfontconfig-dev
  libmpv-dev libavformat-dev libavutil-dev libjpeg62-turbo-dev libdvdread-dev dvdauthor
  googletest libgtest-dev libbenchmark-dev libinih-dev
  ffmpeg xvfb xauth xdotool x11-utils imagemagick libgl1-mesa-dri
  fonts-liberation2 fonts-ocr-a
  librsvg2-bin desktop-file-utils appstream dbus playerctl weston qt6-wayland
)

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done
if ((${#missing[@]})); then
  echo "Installing: ${missing[*]}"
  sudo=""
  [ "$(id -u)" -eq 0 ] || sudo="sudo"
  $sudo apt-get update -q
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -q "${missing[@]}"
fi

cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build -j "$(nproc)"

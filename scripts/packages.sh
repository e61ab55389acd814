#!/usr/bin/env bash
# Installs the Debian packages the build, the tests and the programs need,
# when any is missing. Sourced by the other scripts.
GV_PACKAGES=(
  build-essential cmake ninja-build pkg-config clang
  qt6-base-dev qt6-multimedia-dev libqt6multimedia6 qt6-qpa-plugins libgl-dev libxcb1-dev
  libfluidsynth-dev timgm6mb-soundfont ffmpeg pulseaudio
  libavformat-dev libavcodec-dev libswscale-dev libswresample-dev libavutil-dev
  imagemagick netpbm
  googletest libgtest-dev libbenchmark-dev
  fonts-nanum fonts-nanum-coding fonts-ipafont-gothic qt6-translations-l10n
  locales
)

gv_install_packages() {
  local missing=()
  for p in "${GV_PACKAGES[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
  done
  [ ${#missing[@]} -eq 0 ] && return 0
  echo "Installing: ${missing[*]}"
  local sudo=""
  [ "$(id -u)" -ne 0 ] && sudo="sudo"
  $sudo apt-get update -q
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -q --no-install-recommends "${missing[@]}"
}

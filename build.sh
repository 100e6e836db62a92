#!/usr/bin/env bash
# Build helper: installs what the build needs, configures, builds, then runs,
# tests or benchmarks.  Usage: ./build.sh run|test|bench|build [cmake options]
set -euo pipefail
cd "$(dirname "$0")"

cmd=${1:-build}
shift || true

PACKAGES=(
  build-essential cmake ninja-build pkg-config
  qt6-base-dev libgl-dev qt6-translations-l10n
  zlib1g-dev libjpeg62-turbo-dev libgif-dev
  libgtest-dev libgmock-dev libbenchmark-dev
  fonts-noto-cjk fonts-arphic-ukai
  ffmpeg
  libcpp-httplib-dev
  espeak-ng libespeak-ng-dev
  xvfb xauth
)

install_missing() {
  local missing=()
  for p in "${PACKAGES[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
  done
  [ ${#missing[@]} -eq 0 ] && return 0
  echo "Installing: ${missing[*]}"
  local sudo=""
  [ "$(id -u)" -ne 0 ] && sudo="sudo"
  $sudo apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
}

configure() {
  local btype=${HLXK_BUILD_TYPE:-RelWithDebInfo}
  cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE="$btype" "$@"
}

build() {
  cmake --build build --parallel "$(nproc)"
}

case "$cmd" in
  run)
    install_missing
    configure "$@"
    build
    exec ./build/app/hlxk
    ;;
  test)
    install_missing
    configure "$@"
    build
    cd build
    QT_QPA_PLATFORM=offscreen ctest --output-on-failure --parallel "$(nproc)" --timeout 600
    ;;
  bench)
    install_missing
    configure -DCMAKE_BUILD_TYPE=Release "$@"
    build
    for b in build/bench/hlxk_bench_*; do
      [ -x "$b" ] && QT_QPA_PLATFORM=offscreen "$b"
    done
    ;;
  build)
    install_missing
    configure "$@"
    build
    ;;
  *)
    echo "usage: $0 run|test|bench|build [cmake options]" >&2
    exit 2
    ;;
esac

#!/usr/bin/env bash
# Build helper: installs what the build needs, configures, builds, then runs,
# tests or benchmarks.  Usage: ./build.sh run|test|bench|fuzz|build [cmake options]
# The build folder is build/, or build-san/ when -DHLXK_SANITIZE=ON is given
# (so the sanitizer build never reconfigures the normal one); HLXK_BUILD_DIR
# names another.
# `fuzz` builds the fuzz targets with clang in build-fuzz/ (apart from the
# normal build) and runs each for HLXK_FUZZ_SECONDS seconds (default 60);
# crashing inputs land in build-fuzz/crashes/.
set -euo pipefail
cd "$(dirname "$0")"

cmd=${1:-build}
shift || true

PACKAGES=(
  build-essential cmake ninja-build pkg-config
  qt6-base-dev libgl-dev qt6-translations-l10n qt6-image-formats-plugins qt6-multimedia-dev
  qt6-webengine-dev libqt6webenginecore6-bin libqt6webengine6-data
  zlib1g-dev libjpeg62-turbo-dev libgif-dev
  libgtest-dev libgmock-dev libbenchmark-dev
  fonts-noto-cjk fonts-arphic-ukai
  ffmpeg
  libcpp-httplib-dev libqrencode-dev libsodium-dev libxcb1-dev
  espeak-ng libespeak-ng-dev
  xvfb xauth xdotool
  chromium
)
# Only for ./build.sh fuzz: the newest clang of the distribution (clang 14
# crashes on the project's sources).
FUZZ_CLANG=22
FUZZ_PACKAGES=(clang-$FUZZ_CLANG libclang-rt-$FUZZ_CLANG-dev llvm-$FUZZ_CLANG)

BUILD_DIR=${HLXK_BUILD_DIR:-}
if [ -z "$BUILD_DIR" ]; then
  BUILD_DIR=build
  for arg in "$@"; do
    case "${arg^^}" in
      -DHLXK_SANITIZE=ON|-DHLXK_SANITIZE=1|-DHLXK_SANITIZE=TRUE|-DHLXK_SANITIZE=YES|\
      -DHLXK_SANITIZE:BOOL=ON|-DHLXK_SANITIZE:BOOL=1|-DHLXK_SANITIZE:BOOL=TRUE|-DHLXK_SANITIZE:BOOL=YES)
        BUILD_DIR=build-san ;;
    esac
  done
fi

install_missing() {
  local missing=()
  for p in "${PACKAGES[@]}" "$@"; do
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
  cmake -S . -B "$BUILD_DIR" -G Ninja -DCMAKE_BUILD_TYPE="$btype" "$@"
}

build() {
  cmake --build "$BUILD_DIR" --parallel "$(nproc)"
}

case "$cmd" in
  run)
    install_missing
    configure "$@"
    build
    exec "./$BUILD_DIR/app/hlxk"
    ;;
  test)
    install_missing
    configure "$@"
    build
    cd "$BUILD_DIR"
    QT_QPA_PLATFORM=offscreen ctest --output-on-failure --parallel "$(nproc)" --timeout 600
    ;;
  bench)
    install_missing
    configure -DCMAKE_BUILD_TYPE=Release "$@"
    build
    # Every benchmark program (regular executable files only: the build
    # also leaves *_autogen folders here); one that fails is reported and
    # the others still run.
    failed=()
    for b in "$BUILD_DIR"/bench/hlxk_bench_*; do
      [ -f "$b" ] && [ -x "$b" ] || continue
      echo "== $(basename "$b")"
      QT_QPA_PLATFORM=offscreen "$b" || failed+=("$(basename "$b")")
    done
    if [ ${#failed[@]} -gt 0 ]; then
      echo "failed: ${failed[*]}" >&2
      exit 1
    fi
    ;;
  fuzz)
    install_missing "${FUZZ_PACKAGES[@]}"
    cmake -S . -B build-fuzz -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
      -DCMAKE_C_COMPILER=clang-$FUZZ_CLANG -DCMAKE_CXX_COMPILER=clang++-$FUZZ_CLANG \
      -DHLXK_FUZZ=ON -DHLXK_BUILD_TESTS=OFF -DHLXK_BUILD_BENCH=OFF "$@"
    cmake --build build-fuzz --target hlxk_fuzzers --parallel "$(nproc)"
    secs=${HLXK_FUZZ_SECONDS:-60}
    mkdir -p build-fuzz/crashes
    status=0
    # Every fuzz program (regular executable files only: the build also
    # leaves *_autogen folders here).
    # One fuzz program with the run's options.
    run_fuzzer() {
      # The symbolizer of the same clang names the frames of a report.
      PATH=/usr/lib/llvm-$FUZZ_CLANG/bin:$PATH \
      ASAN_OPTIONS=detect_leaks=0 QT_QPA_PLATFORM=offscreen "$@" -timeout=10 \
        -rss_limit_mb=2048 -malloc_limit_mb=1024 -detect_leaks=0
    }
    # Every fuzz program (regular executable files only: the build also
    # leaves *_autogen folders here).  The inputs of fuzz/regressions/<name>
    # (each a crash or hang once found) are replayed first, one by one: one
    # that still crashes or hangs fails the run.  Then the program fuzzes
    # from its corpus, its seeds and those inputs.
    for f in build-fuzz/fuzz/hlxk_fuzz_*; do
      [ -f "$f" ] && [ -x "$f" ] || continue
      name=${f##*/hlxk_fuzz_}
      corpus=build-fuzz/corpus/$name
      mkdir -p "$corpus"
      seeds=()
      [ -d "fuzz/seeds/$name" ] && seeds+=("fuzz/seeds/$name")
      regressions=()
      if [ -d "fuzz/regressions/$name" ]; then
        for r in "fuzz/regressions/$name"/*; do
          [ -f "$r" ] && regressions+=("$r")
        done
      fi
      dict=()
      [ -f "fuzz/$name.dict" ] && dict+=("-dict=fuzz/$name.dict")
      if [ ${#regressions[@]} -gt 0 ]; then
        echo "== $name: ${#regressions[@]} regression inputs"
        if ! run_fuzzer "$f" -runs=1 -artifact_prefix="build-fuzz/crashes/$name-regression-" "${regressions[@]}"; then
          echo "$name: a regression input fails again" >&2
          status=1
          continue
        fi
        seeds+=("fuzz/regressions/$name")
      fi
      echo "== $name: ${secs}s"
      run_fuzzer "$f" "${dict[@]}" -max_total_time="$secs" -print_final_stats=1 \
        -artifact_prefix="build-fuzz/crashes/$name-" "$corpus" "${seeds[@]}" || status=1
    done
    exit $status
    ;;
  build)
    install_missing
    configure "$@"
    build
    ;;
  *)
    echo "usage: $0 run|test|bench|fuzz|build [cmake options]" >&2
    exit 2
    ;;
esac

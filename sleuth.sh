#!/usr/bin/env bash
# One entry point for newcomers and CI: installs what the build needs, builds, then plays or tests.
#   ./sleuth.sh play [sleuth options]   build the game alone and play the bundled case
#   ./sleuth.sh test                    build and run the whole test suite
#   ./sleuth.sh bench                   build and run the benchmarks
#   ./sleuth.sh build                   configure and build only
set -euo pipefail
cd "$(dirname "$0")"
root=$(pwd)
build_dir=${SLEUTH_BUILD_DIR:-$root/build}

packages=(
    build-essential cmake ninja-build ccache pkg-config python3
    libsdl2-dev libsdl2-image-dev libsdl2-ttf-dev libsdl2-mixer-dev
    nlohmann-json3-dev libpugixml-dev libcurl4-openssl-dev libsqlite3-dev
    libgtest-dev libgmock-dev libbenchmark-dev
    fonts-wqy-microhei xvfb xauth python3-pil
)

install_missing() {
    local missing=()
    for p in "${packages[@]}"; do
        dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
    done
    [ ${#missing[@]} -eq 0 ] && return 0
    echo "sleuth.sh: installing ${missing[*]}" >&2
    local sudo=""
    [ "$(id -u)" -ne 0 ] && sudo="sudo"
    $sudo apt-get update -qq
    DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
}

configure() {
    install_missing
    local launcher=()
    # Paths relative to the checkout, so a clone elsewhere (CI's fresh one) reuses the cache.
    export CCACHE_BASEDIR=${CCACHE_BASEDIR:-$root}
    command -v ccache >/dev/null && launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache -DCMAKE_C_COMPILER_LAUNCHER=ccache)
    cmake -S "$root" -B "$build_dir" -G Ninja -DCMAKE_BUILD_TYPE="${SLEUTH_BUILD_TYPE:-RelWithDebInfo}" \
        -DSLEUTH_WERROR="${SLEUTH_WERROR:-OFF}" "${launcher[@]}" >/dev/null
}

build() {
    configure
    cmake --build "$build_dir" --parallel "$(nproc)"
}

# Only the game (no tests, no benchmarks), with one progress line instead of the compiler's log;
# the log is kept in the build folder and its end shown when the build fails.
build_game() {
    configure
    local log="$build_dir/play-build.log"
    : >"$log"
    local tty=""
    [ -t 2 ] && tty=1
    if cmake --build "$build_dir" --target sleuth --parallel "$(nproc)" 2>&1 | while IFS= read -r line; do
        printf '%s\n' "$line" >>"$log"
        if [ -n "$tty" ] && [[ "$line" =~ ^\[([0-9]+)/([0-9]+)\] ]]; then
            printf '\rsleuth.sh: building the game %s/%s' "${BASH_REMATCH[1]}" "${BASH_REMATCH[2]}" >&2
        fi
    done; then
        [ -n "$tty" ] && printf '\r\033[K' >&2
        echo "sleuth.sh: built $build_dir/app/sleuth" >&2
    else
        [ -n "$tty" ] && printf '\n' >&2
        tail -n 40 "$log" >&2
        echo "sleuth.sh: the build failed; the whole log is $log" >&2
        exit 1
    fi
}

jobs=$(nproc)
cmd=${1:-play}
[ $# -gt 0 ] && shift
case "$cmd" in
    build) build ;;
    test)
        build
        # Window tests need a display; give them a virtual one when there is none. Sound goes to
        # SDL's silent driver so a machine without a sound card runs the same tests.
        export SDL_AUDIODRIVER=${SDL_AUDIODRIVER:-dummy}
        if [ -z "${DISPLAY:-}" ] && command -v xvfb-run >/dev/null; then
            xvfb-run -a -s "-screen 0 1334x750x24" ctest --test-dir "$build_dir" --output-on-failure -j "$jobs" "$@"
        else
            ctest --test-dir "$build_dir" --output-on-failure -j "$jobs" "$@"
        fi
        ;;
    play)
        build_game
        if [ -n "${DISPLAY:-}${WAYLAND_DISPLAY:-}" ]; then
            exec "$build_dir/app/sleuth" "$@"
        else
            # The autoplay keeps its own data folder (not a player's saves) and starts it afresh.
            # Its parts play the case in turn, each a new start of the game on that folder, and
            # leave a picture of every panel they show in out/.
            rm -rf "$root/out/data"
            mkdir -p "$root/out"
            rm -f "$root"/out/*.png
            echo "sleuth.sh: no display; headless autoplay, screenshots in out/" >&2
            parts=(autoplay autoplay_resume)
            n=2
            while [ -f "$root/content/autoplay_resume$n.txt" ]; do
                parts+=("autoplay_resume$n")
                n=$((n + 1))
            done
            for script in "${parts[@]}"; do
                "$build_dir/app/sleuth" --headless --lang en --script "$root/content/$script.txt" \
                    --data-dir "$root/out/data" --shots "$root/out" "$@"
            done
        fi
        ;;
    bench)
        build
        "$build_dir/bench/sleuth_bench" "$@"
        # Start-up against a bare SDL program and the idle lobby need a window: Xvfb without one.
        export SDL_AUDIODRIVER=${SDL_AUDIODRIVER:-dummy}
        display=()
        [ -z "${DISPLAY:-}" ] && command -v xvfb-run >/dev/null && display=(xvfb-run -a -s "-screen 0 1334x750x24")
        "${display[@]}" python3 bench/startup.py "$build_dir"
        "${display[@]}" python3 bench/idle_cpu.py "$build_dir"
        ;;
    *) echo "usage: ./sleuth.sh play|test|bench|build" >&2; exit 2 ;;
esac

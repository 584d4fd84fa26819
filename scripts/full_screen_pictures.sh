#!/usr/bin/env bash
# Pictures of the game's full screen on an X server without a window manager, under one (openbox),
# and where one was killed and left its mark behind, each on a virtual 1920 x 1080 screen: the title, the test screen, its "32BIT WINDOW"
# mode and full screen again. They go to build/check/artefacts/full_screen with the game window's
# place and size beside each; the script fails when a full-screen picture does not cover the screen.
# Usage: scripts/full_screen_pictures.sh   (installs Xvfb, openbox, xdotool and the screenshot
# tools from Debian when missing; builds the game in build/check)
set -euo pipefail
cd "$(dirname "$0")/.."
root=$PWD

packages=(xvfb openbox xdotool x11-apps x11-utils netpbm)
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  echo "full screen: installing ${missing[*]}"
  sudo=""
  [ "$(id -u)" -ne 0 ] && sudo="sudo"
  $sudo apt-get update -q >/dev/null
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -q "${missing[@]}" >/dev/null
fi

build=build/check
echo "full screen: building the game in $build"
cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build "$build" -j 6 --target velmoranth velmoranth_data >/dev/null
out=$build/artefacts/full_screen
rm -rf "$out"
mkdir -p "$out"

width=1920 height=1080
work=$(mktemp -d)
xvfb="" wm="" game=""
stopAll() {
  for pid in $game $wm $xvfb; do kill "$pid" 2>/dev/null || true; done
  for pid in $game $wm $xvfb; do wait "$pid" 2>/dev/null || true; done
  game="" wm="" xvfb=""
}
trap 'stopAll; rm -rf "$work"' EXIT

# press KEY: held long enough for a frame to see it.
press() {
  xdotool keydown "$1"
  sleep 0.15
  xdotool keyup "$1"
  sleep 0.35
}

# shot CASE NAME: the whole screen as a PNG, the game window's place and size beside it.
shot() {
  local geometry
  geometry=$(xwininfo -root -tree | sed -n 's/.*"VELMORANTH": ([^)]*) *\([0-9x+-]*\).*/\1/p' | head -n 1)
  xwd -root -silent | xwdtopnm 2>/dev/null | pnmtopng >"$out/$1-$2.png"
  echo "$1 $2: window ${geometry:-none} on a ${width}x${height} screen" | tee -a "$out/windows.txt"
  last=$geometry
}

failed=0
# play CASE: the title, the test screen, a window and full screen again.
play() {
  local name=$1 display
  rm -f "$work/display"
  # -noreset: a killed manager's mark stays on the root window, as on a server that stays up.
  Xvfb -noreset -displayfd 3 -screen 0 "${width}x${height}x24" -nolisten tcp 3>"$work/display" 2>"$work/xvfb.log" &
  xvfb=$!
  for _ in $(seq 50); do [ -s "$work/display" ] && break; sleep 0.1; done
  display=:$(cat "$work/display")
  export DISPLAY=$display
  if [ "$name" != no-window-manager ]; then
    openbox --sm-disable 2>"$work/wm.log" &
    wm=$!
    for _ in $(seq 50); do xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' && break; sleep 0.1; done
  fi
  if [ "$name" = killed-window-manager ]; then
    kill -9 "$wm"
    wait "$wm" 2>/dev/null || true
    wm=""
  fi
  mkdir -p "$work/$name"
  ln -sfn "$root/$build/data" "$work/$name/data"
  (cd "$work/$name" && SDL_AUDIODRIVER=dummy exec "$root/$build/velmoranth") &
  game=$!
  sleep 6
  if ! kill -0 "$game" 2>/dev/null; then
    echo "full screen: FAILED: the game ended under $name:" >&2
    cat "$work/$name"/std*.txt >&2 2>/dev/null || true
    exit 1
  fi
  shot "$name" 1-title
  [ "$last" = "${width}x${height}+0+0" ] || failed=1
  press Down
  press Down
  press a
  sleep 1
  shot "$name" 2-test-screen
  press Right
  press Down
  press Down
  press a
  sleep 1.5
  shot "$name" 3-window
  press Up
  press Up
  press a
  sleep 1.5
  shot "$name" 4-full-screen-again
  [ "$last" = "${width}x${height}+0+0" ] || failed=1
  stopAll
  unset DISPLAY
}

: >"$out/windows.txt"
play no-window-manager
play openbox
play killed-window-manager
echo "full screen: pictures in $out"
if [ "$failed" -ne 0 ]; then
  echo "full screen: FAILED: a full-screen window does not cover the screen (see $out/windows.txt)" >&2
  exit 1
fi

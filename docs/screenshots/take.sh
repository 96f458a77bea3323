#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Takes the README's screenshots of Brix in German and Japanese from a built program folder: bash take.sh BUILD_FOLDER.
#
# The program folder must be staged (cmake --build BUILD_FOLDER --target program): the menu lists its skins and the
# coach reads its solved table. Needs Xvfb, xdotool, ImageMagick and python3. Every run plays in copies of the program
# folder under a temporary HOME, so the build folder and the player's own files are left alone.
# shellcheck disable=SC2154  # new_window sets the variable it is given
set -euo pipefail

build=${1:?usage: take.sh BUILD_FOLDER}
program=$(cd "$build/program" && pwd)
out=$(cd "$(dirname "$0")" && pwd)
for need in brix Skins SkinsList.txt brix-solved.table; do
  [[ -e $program/$need ]] || { echo "take.sh: $program/$need is missing; build the target 'program' first" >&2; exit 1; }
done

work=$(mktemp -d)
xvfb=
brix=
cleanup() {
  [[ -n $brix ]] && kill "$brix" 2>/dev/null && wait "$brix" 2>/dev/null
  [[ -n $xvfb ]] && kill "$xvfb" 2>/dev/null && wait "$xvfb" 2>/dev/null
  rm -rf "$work"
}
trap cleanup EXIT
trap 'exit 1' INT TERM  # so that the clean-up runs when stopped as well

# A display of our own: the first number from 93 that nobody holds. The root is white, so the gap between the board
# and the coach reads as page, not as a black bar.
for number in $(seq 93 140); do
  [[ -e /tmp/.X$number-lock || -e /tmp/.X11-unix/X$number ]] && continue
  Xvfb ":$number" -screen 0 1600x1200x24 -nolisten tcp -wr -nocursor -noreset >/dev/null 2>&1 &
  xvfb=$!
  export DISPLAY=:$number
  for _ in $(seq 100); do xdotool getmouselocation >/dev/null 2>&1 && break; sleep 0.1; done
  xdotool getmouselocation >/dev/null 2>&1 && break
  kill "$xvfb" 2>/dev/null; wait "$xvfb" 2>/dev/null; xvfb=
done
[[ -n $xvfb ]] || { echo "take.sh: no free X display" >&2; exit 1; }

# ---------------------------------------------------------------- driving the program

# Waits up to 30 s for what the command tests to hold.
until_true() {
  local tries=300
  until "$@"; do
    if ! (( --tries )); then
      import -silent -window root "${TMPDIR:-/tmp}/take-failure.png" || true
      echo "take.sh: timed out waiting for: $*; the screen then: ${TMPDIR:-/tmp}/take-failure.png" >&2
      for w in $(shown); do echo "  shown: $w $(xdotool getwindowname "$w") $(geometry "$w")" >&2; done
      exit 1
    fi
    sleep 0.1
  done
}

shown() { xdotool search --onlyvisible --pid "$brix" 2>/dev/null || true; }
is_shown() { shown | grep -qx "$1"; }
is_gone() { ! is_shown "$1"; }

# Waits for the program's next window and names it in the variable given: the first shown window not among those
# seen before. Windows are told apart by their ids, not their titles, which are in the language of the run.
seen=" "
new_window() {  # VARIABLE
  local found=
  pick() { for w in $(shown); do [[ $seen == *" $w "* ]] || { found=$w; return 0; }; done; return 1; }
  until_true pick
  seen+="$found "
  printf -v "$1" %s "$found"
}

geometry() {  # WID -> "x y w h" of its client area
  # shellcheck disable=SC2034  # --shell sets WINDOW and SCREEN too, which are not needed
  local X Y WIDTH HEIGHT WINDOW SCREEN
  eval "$(xdotool getwindowgeometry --shell "$1")"
  echo "$X $Y $WIDTH $HEIGHT"
}

click() { xdotool mousemove --sync "$1" "$2" click 1; }
park() { xdotool mousemove --sync 1599 1199 2>/dev/null || true; }
keys() { xdotool windowfocus --sync "$1"; shift; xdotool key --delay 60 "$@"; }

start() {  # FOLDER LANGUAGE
  mkdir -p "$work/home/.config" "$work/home/.local/share" "$work/runtime"
  chmod 700 "$work/runtime"
  HOME=$work/home XDG_CONFIG_HOME=$work/home/.config XDG_DATA_HOME=$work/home/.local/share \
    XDG_RUNTIME_DIR=$work/runtime QT_QPA_PLATFORM=xcb "$1/brix" --lang "$2" >>"$work/output.txt" 2>&1 &
  brix=$!
  seen=" "
}

stop() {
  kill "$brix"; wait "$brix" 2>/dev/null || true
  brix=
  rm -rf "${work:?}/home"
}

# The clean board's hole by its name (A1 to G3): its centre in the window.
hole() {
  local c=$(( $(printf '%d' "'${1:0:1}") - 65 )) low=3
  (( c >= 2 && c <= 4 )) && low=1
  local r=$(( ${1:1} + low - 1 ))
  echo $(( 28 + 48 * c )) $(( 316 - 48 * (r - 1) ))
}

play() {  # BOARD JUMPS...: each jump as FROM-TO, clicked as the player clicks them
  local board=$1 x y hx hy at
  shift
  read -r x y _ _ < <(geometry "$board")
  for jump in "$@"; do
    for at in "${jump%-*}" "${jump#*-}"; do
      read -r hx hy < <(hole "$at")
      click $(( x + hx )) $(( y + hy ))
    done
  done
}

# Answers a box with the key, after typing the name into its field when one is given. A box just shown may not take
# keys yet, so this is done again until the box goes.
answer() {  # BOX KEY [NAME]
  local box=$1 key=$2 name=${3:-}
  answered() {
    keys "$box" ctrl+a
    [[ -z $name ]] || xdotool type --delay 40 "$name"
    xdotool key "$key"
    for _ in $(seq 10); do is_gone "$box" && return 0; sleep 0.1; done
    return 1
  }
  until_true answered
}

menu_at() {  # MENU DX DY: clicks the menu's client area there
  local x y
  read -r x y _ _ < <(geometry "$1")
  click $(( x + $2 )) $(( y + $3 ))
}
PLAY_CLEAN="172 92"
SKIN_LIST="172 154"

# Saves the part of the screen that holds the windows, palette-reduced and stripped so the pictures stay small. A
# window's contents can still be filling in (the coach's figures, the charts): the picture is kept once three shots
# in a row agree.
save() {  # NAME WID...
  local name=$1 left=100000 top=100000 right=0 bottom=0 x y w h margin=0
  shift
  (( $# > 1 )) && margin=8
  for wid in "$@"; do
    read -r x y w h < <(geometry "$wid")
    (( x < left )) && left=$x
    (( y < top )) && top=$y
    (( x + w > right )) && right=$(( x + w ))
    (( y + h > bottom )) && bottom=$(( y + h ))
  done
  left=$(( left - margin )) top=$(( top - margin )) right=$(( right + margin )) bottom=$(( bottom + margin ))
  park
  local same=0 last='' now shot=$work/shot.ppm
  steady() {
    sleep 0.3
    import -silent -window root -crop "$(( right - left ))x$(( bottom - top ))+$left+$top" +repage "$shot"
    now=$(md5sum <"$shot")
    if [[ $now == "$last" ]]; then (( ++same )); else same=0; fi
    last=$now
    (( same >= 2 ))
  }
  until_true steady
  convert "$shot" -strip -dither None -colors 128 "PNG8:$out/$name.png"
  echo "saved $out/$name.png ($(stat -c %s "$out/$name.png") bytes)"
}

# ---------------------------------------------------------------- a journal with a few games

# Five games on the clean board played to their end (8, 26, 3, 1 and 5 pegs left), so that Statistics has figures,
# charts and a list. They are played
# once, in English, whose boxes the script knows; each language's run starts from a copy of this folder.
SOLUTION="B2-D4 C2-C4 A1-C3 A3-A1 C4-C2 C1-C3 C5-A3 C7-C5 D3-B1 A1-C3 D1-D3 D3-B1 D5-D3 D7-D5 D5-B3 A3-C5 E3-C3
  B1-D3 E1-E3 E4-E2 F3-D5 E7-E5 G1-E3 D3-F1 G3-G1 G1-E3 E2-E4 E4-E6 C5-E5 E6-E4 F2-D4"
TO_26="F2-D4 C4-E4 A2-C4 D2-D4 D5-D3 D7-D5"
SHARED="B2-D4 C6-C4 E6-C6 D4-D6 C6-E6 A3-C5 D2-D4 A1-A3 F1-D3 F3-F1 C4-C6 D3-D5 B1-D3 G1-E3 C7-C5 G3-G1"
TO_3="$SHARED E3-C3 E7-C7 C2-C4 C4-C6 E1-E3 C1-E1 C7-C5 E4-E2 E1-E3 E6-E4 E4-E2 D5-B3 A3-C5"
TO_5="$SHARED C1-C3 D5-F3 D3-B1 E7-C7 E3-E5 E6-E4 E1-E3 E3-E5 F3-D5 D5-B3 A3-C5"
TO_8="$SHARED C1-C3 D5-F3 D3-B1 E7-C7 E3-E5 E6-E4 E1-E3 E4-E2"

prepared=$work/prepared
cp -r "$program" "$prepared"
rm -f "$prepared/journal.sqlite" "$prepared/RunCheck.bat"
printf 'Nobody Scored %%~%%32\r\n' >"$prepared/bestscore.ini"
start "$prepared" en
new_window menu
best=32
for game in "$TO_8:8" "$TO_26:26" "$TO_3:3" "$SOLUTION:1" "$TO_5:5"; do
  menu_at "$menu" $PLAY_CLEAN
  new_window board
  # shellcheck disable=SC2086  # the jumps are words
  play "$board" ${game%:*}
  new_window box
  name=
  if (( ${game##*:} < best )); then  # a new best score: the box asks for a name
    best=${game##*:}
    name=Ada
  fi
  answer "$box" Return $name
  until_true is_gone "$board"
  until_true is_shown "$menu"
done
games_kept() {
  python3 - "$prepared/journal.sqlite" <<'EOF'
import sqlite3, sys
with sqlite3.connect(f"file:{sys.argv[1]}?mode=ro", uri=True) as db:
    games = db.execute("SELECT count(*) FROM games WHERE outcome = 'finished'").fetchone()[0]
sys.exit(0 if games == 5 else 1)
EOF
}
until_true games_kept
stop
rm -f "$prepared/RunCheck.bat"

# ---------------------------------------------------------------- the pictures

for lang in de ja; do
  rm -rf "${work:?}/$lang"
  cp -r "$prepared" "$work/$lang"
  start "$work/$lang" "$lang"
  new_window menu
  # The skin list fills in shortly after the start: click until it opens, then take the last skin.
  opened() {
    menu_at "$menu" $SKIN_LIST
    for _ in $(seq 10); do [[ $(shown | wc -l) -gt 1 ]] && return 0; sleep 0.1; done
    return 1
  }
  until_true opened
  xdotool key --delay 60 End Return
  until_true test "$(shown | wc -l)" -eq 1
  save "$lang-menu" "$menu"

  menu_at "$menu" $PLAY_CLEAN
  new_window board
  play "$board" D2-D4 B1-D3 E3-C3
  keys "$board" c
  new_window coach
  save "$lang-coach" "$board" "$coach"

  keys "$board" s
  new_window statistics
  save "$lang-statistics" "$statistics"

  keys "$board" p
  new_window problems
  read -r px py _ _ < <(geometry "$problems")
  click $(( px + 100 )) $(( py + 120 ))   # Plus, the easy level's second problem
  save "$lang-problems" "$problems"
  stop
done

#!/usr/bin/env bash
# Installs a build into a scratch folder and tries the real program there: how it refuses to start, the way from the
# title to the menu in a real window, and how it ends. Usage: xvfb-run -s '-screen 0 1275x750x24' run.sh BUILD_FOLDER
set -euo pipefail
build=$(realpath "$1")
scratch=$(mktemp -d)
game=
trap '[[ -z $game ]] || kill -9 "$game" 2>/dev/null; rm -rf "$scratch"' EXIT
cd "$scratch"
export XDG_DATA_HOME=$scratch/home
unset WAYLAND_DISPLAY

fail() {
  echo "window test: $*" >&2
  cat stderr >&2
  exit 1
}

refuses() {
  local reason=$1 status=0
  shift
  timeout 20 "$@" 2>stderr || status=$?
  [[ $status == 1 && $(wc -l <stderr) == 1 ]] && grep -q "$reason" stderr || fail "expected exit 1 and one line about the $reason"
}

start() {
  # A background job would otherwise ignore SIGINT.
  env --default-signal=INT installed/merrowin 2>stderr &
  game=$!
}

ends_on() {
  kill "-$1" "$game"
  wait "$game" || fail "SIG$1 did not end it cleanly"
  game=
  [[ ! -s stderr ]] || fail "it complained"
}

# Takes stage coordinates.
click() { xdotool mousemove $(($1 * 3 / 2)) $(($2 * 3 / 2)) click 1; }

# await SYMBOL FRAME [COMMAND...]: waits until the window looks like that frame, running the command meanwhile.
await() {
  "$build/clipview" "$1" "$2" --png expected.png >/dev/null
  local deadline=$((SECONDS + 75)) difference
  while ((SECONDS < deadline)); do
    import -window root shown.png
    difference=$(convert expected.png shown.png -alpha off -resize '85x50!' -compose difference -composite \
      -threshold 12% -format '%[fx:round(1000*mean)]' info:)
    ((difference > 8)) || return 0
    "${@:3}"
    sleep 0.3
  done
  fail "the window never showed frame $2 of $1: $difference thousandths differ"
}

cmake --install "$build" --prefix installed >/dev/null
mkdir bare && cp installed/merrowin bare/
refuses display env -u DISPLAY installed/merrowin
refuses data bare/merrowin

# A copy that lost a symbol, or holds a picture cut short, refuses at once instead of showing a black window.
cp -al installed partial
rm partial/data/symbols/ui/title.clip
refuses 'title.clip is missing' partial/merrowin
cp -al installed shortened
picture=$(grep -m1 "^pictures/" shortened/data/manifest | cut -f1)
rm "shortened/data/$picture"
head -c 100 "installed/data/$picture" >"shortened/data/$picture"
refuses "$picture holds 100 bytes" shortened/merrowin

start
await ui/title 1
click 234 350
click 425 250
await ui/menu 1 click 425 416 # The notice's button, whenever it appears.
ends_on TERM
grep -q password36 home/quorvel3/merrowin/qvl3_0.json || fail "the settings were not written"

# A long paste comes over X11 in pieces (a program that holds the clipboard chooses when); the name keeps its first
# ten characters.
printf '阿青%s' "$(printf '岚%.0s' $(seq 1500000))" | xclip -quiet -selection clipboard 2>/dev/null &
clipboard=$!
start
await ui/title 1
click 234 350
click 425 250
await ui/menu 1 click 425 416
click 180 222
sleep 1
click 425 233
xdotool key ctrl+v
sleep 1
click 345 322
sleep 1
ends_on TERM
kill "$clipboard"
grep -q '"ID": *"阿青岚岚岚岚岚岚岚岚"' home/quorvel3/merrowin/qvl3_0.json || fail "a long paste lost the name"

start
await ui/title 1
# A second copy on the same records folder leaves at once, and touches none of the first one's files.
files() { find home -printf '%p %s %T@\n' | sort; }
before=$(files)
status=0
timeout 20 installed/merrowin 2>second || status=$?
[[ $status == 1 && $(wc -l <second) == 1 ]] && grep -q '游戏已经在运行了' second ||
  fail "expected the second copy to exit 1 with one line that the game is running: $(cat second)"
[[ $(files) == "$before" ]] || fail "the second copy touched the records"
ends_on INT
echo "window test: from the title to the menu, a long name pasted, and out again"

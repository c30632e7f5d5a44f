#!/usr/bin/env bash
# Installs a build into a scratch folder and tries the real program there: how it refuses to start, the way from the
# title to the menu in a real window, and how it ends. Usage: xvfb-run -s '-screen 0 1275x750x24' run.sh BUILD_FOLDER
# With SHOTS=FOLDER it leaves there a screenshot of each refusal's message box.
set -euo pipefail
build=$(realpath "$1")
scratch=$(mktemp -d)
game=
trap '[[ -z $game ]] || kill -9 "$game" 2>/dev/null; rm -rf "$scratch"' EXIT
cd "$scratch"
export XDG_DATA_HOME=$scratch/home LANG=C.UTF-8
unset WAYLAND_DISPLAY

fail() {
  echo "window test: $*" >&2
  cat stderr refusal >&2 2>/dev/null
  exit 1
}

# The message box: a window of the game's name without the class that the game's own window has.
message_box() {
  local deadline=$((SECONDS + 15)) window
  while ((SECONDS < deadline)); do
    window=$(xwininfo -root -children | awk '/"Merrowin篇": \(\)/ { print $1; exit }')
    [[ -z $window ]] || { echo "$window" && return 0; }
    sleep 0.2
  done
  return 1
}

# refuses REASON COMMAND...: the game must say why in one line on stderr and, with a display, in a message box that
# waits for its button, then exit 1.
refuses() {
  local reason=$1 status=0 box
  shift
  timeout 20 "$@" 2>refusal &
  local refusing=$!
  if [[ -n ${DISPLAY:-} ]]; then
    box=$(message_box) || fail "no message box about the $reason"
    sleep 0.5
    [[ -z ${SHOTS:-} ]] || import -window root "$SHOTS/refusal-$((++shot)).png"
    kill -0 "$refusing" 2>/dev/null || fail "it did not wait for the box about the $reason"
    # A key that comes before the box is ready to take it goes nowhere.
    for _ in {1..20}; do
      xdotool key --window "$box" Return 2>/dev/null
      sleep 0.3
      kill -0 "$refusing" 2>/dev/null || break
    done
  fi
  wait "$refusing" || status=$?
  [[ $status == 1 && $(wc -l <refusal) == 1 ]] && grep -q "$reason" refusal ||
    fail "expected exit 1 and one line about the $reason"
}
shot=0

start() {
  # A background job would otherwise ignore SIGINT.
  env --default-signal=INT installed/bin/merrowin 2>stderr &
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
data=share/merrowin/data
# A desktop menu starts the installed program by its entry, and shows its emblem.
grep -qx "Exec=\"$scratch/installed/bin/merrowin\"" installed/share/applications/merrowin.desktop ||
  fail "the desktop entry does not start the installed program"
[[ $(identify -format %wx%h installed/share/icons/hicolor/64x64/apps/merrowin.png) == 64x64 &&
  -s installed/share/icons/hicolor/scalable/apps/merrowin.svg ]] ||
  fail "the desktop has no emblem for the game"
mkdir -p bare/bin && cp installed/bin/merrowin bare/bin/
DISPLAY='' refuses 显示器 installed/bin/merrowin
refuses 游戏的数据不在 bare/bin/merrowin
DISPLAY='' refuses 游戏的数据不在 bare/bin/merrowin

# A copy that lost a symbol refuses at once, and one whose title picture is cut short or overwritten refuses at the
# first frame, instead of showing a black window.
cp -al installed partial
rm partial/$data/symbols/ui/title.clip
refuses '缺少 .*title.clip' partial/bin/merrowin
picture=$(grep -ao 'pictures/[0-9a-f]*\.[a-z]*' installed/$data/symbols/ui/front/poster.clip | head -1)
[[ -n $picture ]] || fail "the title has no picture"
cp -al installed shortened
rm "shortened/$data/$picture"
head -c 100 "installed/$data/$picture" >"shortened/$data/$picture"
refuses "$picture 有 100 字节" shortened/bin/merrowin
cp -al installed overwritten
rm "overwritten/$data/$picture"
head -c "$(stat -c %s "installed/$data/$picture")" /dev/urandom >"overwritten/$data/$picture"
refuses "$picture 无法读取" overwritten/bin/merrowin

start
await ui/title 1
window=$(xwininfo -root -children | awk '/"Merrowin篇": \("merrowin"/ { print $1; exit }')
xprop -id "$window" -notype 32c _NET_WM_ICON | grep -q '^_NET_WM_ICON = 64, 64,' || fail "the window has no icon"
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
refuses 游戏已经在运行了 installed/bin/merrowin
[[ $(files) == "$before" ]] || fail "the second copy touched the records"
ends_on INT
echo "window test: from the title to the menu, a long name pasted, and out again"

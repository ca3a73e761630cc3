#!/usr/bin/env bash
# Drives the window probe on a virtual display like a player would: clicks its button, taps its edit box and types
# ASCII and Chinese, resizes the window, clicks the button again where it has moved to and types once more. Checks
# that each click lands on the design coordinates it was aimed at and that the edit box holds the text typed. Skipped (77) without Xvfb or xdotool.
set -uo pipefail
probe=$1
skipped=77
for tool in Xvfb xdotool; do
    if ! command -v "$tool" >/dev/null; then
        echo "$tool is not installed: skipped"
        exit $skipped
    fi
done

work=$(mktemp -d)
xvfb_pid=
probe_pid=
cleanup() {
    [[ -n $probe_pid ]] && kill "$probe_pid" 2>/dev/null
    [[ -n $xvfb_pid ]] && kill "$xvfb_pid" 2>/dev/null
    wait 2>/dev/null
    rm -rf "$work"
}
trap cleanup EXIT

fail() {
    echo "FAILED: $*"
    echo "--- probe output"
    cat "$work/out"
    echo "--- probe errors"
    cat "$work/err"
    exit 1
}

# The waits below end on what they wait for; their bounds only stop a hang, and are far beyond what a busy machine
# takes.
# Waits up to two minutes for the probe to have printed a line matching the pattern COUNT times.
await() {
    local pattern=$1 count=${2:-1}
    for _ in $(seq 1200); do
        (($(grep -cE "$pattern" "$work/out") >= count)) && return 0
        kill -0 "$probe_pid" 2>/dev/null || fail "the probe ended while waiting for '$pattern'"
        sleep 0.1
    done
    fail "no '$pattern' (x$count) from the probe"
}

# Starts Xvfb on the first display number that is free, retrying when another run takes it first.
for display in $(seq 90 140); do
    # A ".tX" lock left by an Xvfb that died while taking the display makes the next one wait for it for ever.
    [[ -e /tmp/.X$display-lock || -e /tmp/.tX$display-lock || -e /tmp/.X11-unix/X$display ]] && continue
    Xvfb ":$display" -screen 0 1280x800x24 -nolisten tcp >"$work/xvfb.log" 2>&1 &
    xvfb_pid=$!
    for _ in $(seq 600); do
        [[ -e /tmp/.X11-unix/X$display ]] && break
        kill -0 "$xvfb_pid" 2>/dev/null || break
        sleep 0.1
    done
    [[ -e /tmp/.X11-unix/X$display ]] && kill -0 "$xvfb_pid" 2>/dev/null && break
    kill "$xvfb_pid" 2>/dev/null
    wait "$xvfb_pid" 2>/dev/null
    xvfb_pid=
done
[[ -n $xvfb_pid ]] || { echo "FAILED: no free display for Xvfb"; cat "$work/xvfb.log"; exit 1; }
export DISPLAY=:$display

LC_ALL=C.UTF-8 SDL_VIDEODRIVER=x11 "$probe" --timeout 300 ${WINDOW_SHOTS:+--shots "$WINDOW_SHOTS"} >"$work/out" 2>"$work/err" &
probe_pid=$!
await '^ready$'
window=$(timeout 120 xdotool search --sync --onlyvisible --name '^window probe$' | head -1)
[[ -n $window ]] || fail "no window named 'window probe'"
read -r _ bx by bw bh < <(grep -m1 '^button ' "$work/out")
read -r _ ex ey ew eh < <(grep -m1 '^edit ' "$work/out")

# Clicks design point (X, Y) in a window of W x H and checks the design coordinates that arrive. The expected
# coordinates are worked out here from the pixel clicked: the design is scaled to fit on whole pixels and centred.
touches=0
click_at() {
    local w=$1 h=$2 x=$3 y=$4 pixel design
    pixel=$(awk -v w="$w" -v h="$h" -v x="$x" -v y="$y" 'BEGIN {
        fit = w / 1024 < h / 576 ? w / 1024 : h / 576
        vw = int(1024 * fit + 0.5); vh = int(576 * fit + 0.5)
        vx = int((w - vw) / 2); vy = int((h - vh) / 2); s = vw / 1024
        px = int(vx + x * s + 0.5); py = int(h - (vy + y * s) + 0.5)
        printf "%d %d %.2f %.2f", px, py, (px - vx) / s, (h - py - vy) / s }')
    read -r px py dx dy <<<"$pixel"
    xdotool mousemove --window "$window" "$px" "$py" click 1
    touches=$((touches + 1))
    await '^touch ended 0 ' "$touches"
    design=$(grep '^touch ended 0 ' "$work/out" | tail -1 | cut -d' ' -f4,5)
    awk -v got="$design" -v dx="$dx" -v dy="$dy" 'BEGIN { split(got, g, " ");
        exit !((g[1] - dx) ^ 2 < 0.01 && (g[2] - dy) ^ 2 < 0.01) }' ||
        fail "a click at pixel ($px, $py) of $w x $h arrived at ($design), not ($dx, $dy)"
}

clicks=0
click_button() {
    click_at "$1" "$2" "$((bx + bw / 2))" "$((by + bh / 2))"
    clicks=$((clicks + 1))
    await '^click$' "$clicks"
}

click_button 1024 576

xdotool windowfocus --sync "$window"
click_at 1024 576 "$((ex + ew / 2))" "$((ey + eh / 2))"
# Types TEXT one character at a time into the edit box that holds BEFORE, waiting for each to arrive. xdotool
# types a character outside the keyboard map by remapping a key for a moment, which a busy machine can miss: such a
# character is typed once more.
type_into() {
    local before=$1 text=$2 typed=$1 char tries
    for ((i = 0; i < ${#text}; i++)); do
        char=${text:i:1}
        typed+=$char
        for tries in 1 2; do
            LC_ALL=C.UTF-8 xdotool type --delay 100 "$char"
            for _ in $(seq 300); do
                grep -qxF "content $typed" "$work/out" && continue 3
                sleep 0.1
            done
        done
        fail "typed '$char' twice, the edit box never held '$typed'"
    done
}
type_into '' 'Hi 5你好'
await '^content Hi 5你好$'
# With WINDOW_SHOTS set, F12 keeps a picture of the window before and after the resize.
shots=0
shoot() {
    [[ -n ${WINDOW_SHOTS:-} ]] || return 0
    xdotool key F12
    shots=$((shots + 1))
    await '^shot$' "$shots"
}
shoot

xdotool windowsize "$window" 800 700
await '^window 800 700$'
click_button 800 700
# The tap on the button ended the edit; tap the box where it is now and go on typing.
click_at 800 700 "$((ex + ew / 2))" "$((ey + eh / 2))"
type_into 'Hi 5你好' '鱼!'
await '^content Hi 5你好鱼!$'
shoot

xdotool key Escape
wait "$probe_pid"
status=$?
probe_pid=
((status == 0)) || fail "the probe exited with $status"
grep -q '^timeout$' "$work/out" && fail "the probe timed out instead of seeing Escape"
echo "passed: clicks and typing into the edit box, before and after the resize"

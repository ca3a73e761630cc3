#!/usr/bin/env bash
# Plays one script with the scripted player in a fresh folder of its own (its shots and dumps land there). A script
# whose first line is "# fails: TEXT" must exit 1 with TEXT in its last line; any other must pass. A line
# "# flags: FLAGS" among its first comments gives the player further flags (--serve, --platform android), and so do
# the arguments after the third (--seed 7).
# The data folder starts with what tests/e2e/data holds: the room's resource list cut to what the build draws
# already, so that the loading screen before the room loads without a missing picture.
set -uo pipefail
drive=$1 script=$2 work=$3
shift 3
here=$(dirname "$0")
rm -rf "$work" && mkdir -p "$work/data" && cp -r "$here/data/." "$work/data/" && cd "$work" || exit 1
expected=$(sed -n '1s/^# fails: //p' "$script")
read -ra flags <<<"$(sed -n '/^[^#]/q; s/^# flags: //p' "$script")"

"$drive" "${flags[@]}" "$@" --data-dir "$work/data" "$script" >out.txt 2>err.txt
status=$?
cat out.txt err.txt
if [[ -z $expected ]]; then
    exit $status
fi
if ((status != 1)); then
    echo "FAILED: expected exit status 1, got $status"
    exit 1
fi
last=$(tail -n 1 err.txt)
if [[ $last != *"$expected"* ]]; then
    echo "FAILED: expected the last line to hold '$expected', got '$last'"
    exit 1
fi
echo "failed as expected"

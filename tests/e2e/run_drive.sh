#!/usr/bin/env bash
# Plays one script with the scripted player in a fresh folder of its own (its shots and dumps land there). A script
# whose first line is "# fails: TEXT" must exit 1 with TEXT in its last line; any other must pass.
set -uo pipefail
drive=$1 script=$2 work=$3
rm -rf "$work" && mkdir -p "$work" && cd "$work" || exit 1
expected=$(sed -n '1s/^# fails: //p' "$script")

"$drive" --data-dir "$work/data" "$script" >out.txt 2>err.txt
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

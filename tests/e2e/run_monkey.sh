#!/usr/bin/env bash
# Lets the monkey play EVENTS random events with SEED on the real client and the local server in one process, in a
# fresh folder seeded from tests/e2e/data as the scripts' are. It passes when the player got back to the login screen,
# in again and fired at the end, with nothing logged as an error and nothing leaked.
set -uo pipefail
drive=$1 events=$2 seed=$3 work=$4
here=$(dirname "$0")
rm -rf "$work" && mkdir -p "$work/data" && cp -r "$here/data/." "$work/data/" && cd "$work" || exit 1
"$drive" --serve --robots 1 --seed "$seed" --monkey "$events" --data-dir "$work/data" >out.txt 2>err.txt
status=$?
# The log of a long run is long: its end says what happened.
tail -n 60 out.txt
tail -n 80 err.txt
exit $status

#!/bin/bash
# The long forms of the bot and the monkey (see docs/testing.md). JOBS games run side by side.
#   tools/soak.sh bot|wrecker [SEEDS]
#   tools/soak.sh monkey [ACTIONS] [PRESET]
set -euo pipefail
cd "$(dirname "$0")/.."

jobs=${JOBS:-4}
work=build/soak/${1:?bot, wrecker or monkey}
rm -rf "$work"
mkdir -p "$work"

# play NAME PRESET COMMAND [OPTION...]: prints the command's answer, and keeps the log and the saves under NAME.
play() {
    local answer status=0
    answer=$("build/$2/bin/quillbrook-drive" --strict --data-dir "$work/$1" "${@:4}" <<<"$3" 2>"$work/$1.log") || status=1
    echo "$1 ${answer##*$'\n'}"
    ((status == 0)) || echo "$1 FAILED: see $work/$1.log" | tee -a "$work/failures"
}

in_background() {
    while (($(jobs -rp | wc -l) >= jobs)); do wait -n; done
    "$@" &
}

if [[ $1 == monkey ]]; then
    runs=20
    for orders in 2 13 22 36; do in_background play "save$orders" release "bot $orders"; done
    in_background play saveCrowded release "$(grep -v '^monkey' tests/play/monkey.play)"
    wait
    # A new player, who meets the lessons.
    mkdir -p "$work/saveNew"
    saves=(2 13 22 36 Crowded New)
    for seed in $(seq $runs); do
        cp -r "$work/save${saves[seed % ${#saves[@]}]}" "$work/seed$seed"
        in_background play "seed$seed" "${3:-asan}" "monkey $((${2:-200000} / runs))" --seed "$seed" --now "17.3.2025 12:00:00"
    done
else
    for seed in $(seq "${2:-20}"); do in_background play "seed$seed" release "$1" --seed "$seed"; done
fi
wait
[[ ! -e $work/failures ]]

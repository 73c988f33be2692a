#!/bin/bash
# The long forms of the bot and the monkey (see docs/testing.md). JOBS games run side by side.
#   tools/soak.sh bot|wrecker [SEEDS]       each seed from a day out of season, 24 December and 31 October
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
    # Each seed also starts inside each holiday, which the whole story then plays to its last order.
    for seed in $(seq "${2:-20}"); do
        in_background play "seed$seed" release "$1" --seed "$seed"
        in_background play "xmas$seed" release "$1" --seed "$seed" --now "24.12.2026 10:00:00"
        in_background play "halloween$seed" release "$1" --seed "$seed" --now "31.10.2026 10:00:00"
    done
fi
wait
if [[ $1 != monkey ]]; then
    for log in "$work"/{xmas,halloween}*.log; do
        grep -q "Bot: the holiday's last order" "$log" || echo "${log%.log} left the holiday unfinished" | tee -a "$work/failures"
    done
fi
[[ ! -e $work/failures ]]

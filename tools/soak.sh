#!/bin/bash
# The long forms of the bot and the monkey (see docs/testing.md). JOBS games run side by side.
#   tools/soak.sh bot|wrecker [SEEDS]       each seed from a day out of season, 24 December and 31 October
#   tools/soak.sh monkey [ACTIONS] [PRESET] [START...]
# The monkey's ACTIONS are shared out among its starts, seeds 1 and 2 each, or those of SEEDS="3 4 5": a seed plays
# the same game every time. A start is a new player, a save made by the bot (story2, story13, story22, story36), or
# NAME for the short form tests/play/monkey_NAME.play (crowded for tests/play/monkey.play): what comes before its
# "# The monkey starts here." line makes the save, once, and what follows leads each seed from it to where the
# monkey begins.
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

readonly marker='# The monkey starts here.'

script_of() {
    case $1 in
        new) ;;
        story*) echo "bot ${1#story}" ;;
        crowded) grep -v '^monkey' tests/play/monkey.play ;;
        *) grep -v '^monkey' "tests/play/monkey_$1.play" ;;
    esac
}

# Makes a start's save, and keeps the date at its end.
prepare() {
    local script answer
    script=$(script_of "$1")
    [[ -n $script ]] || return 0
    answer=$(play "save$1" release "${script%%"$marker"*}"$'\nstate')
    grep -o '"now":"[^"]*"' <<<"$answer" | cut -d'"' -f4 >"$work/save$1.now" || true
    echo "save$1 made, up to $(<"$work/save$1.now")"
}

# Each seed plays from a copy of its start's save, on that start's content and from its date.
soak() {
    local start=$1 seed=$2 actions=$3 script lead="" now=()
    script=$(script_of "$start")
    [[ $script == *"$marker"* ]] && lead=${script#*"$marker"}
    mkdir -p "$work/save$start"
    cp -r "$work/save$start" "$work/$start-$seed"
    [[ -s $work/save$start.now ]] && now=(--now "$(<"$work/save$start.now")")
    play "$start-$seed" "$preset" "$(grep -E '^(const|flag|setting) ' <<<"$script")$lead"$'\n'"monkey $actions" \
        --seed "$seed" "${now[@]}"
}

if [[ $1 == monkey ]]; then
    preset=${3:-asan}
    starts=("${@:4}")
    ((${#starts[@]})) || starts=(new story2 story13 story22 story36 crowded lesson festival christmas halloween shop bonus)
    for start in "${starts[@]}"; do in_background prepare "$start"; done
    wait
    [[ ! -e $work/failures ]]
    read -ra seeds <<<"${SEEDS:-1 2}"
    actions=$((${2:-200000} / (${#starts[@]} * ${#seeds[@]})))
    for start in "${starts[@]}"; do
        for seed in "${seeds[@]}"; do in_background soak "$start" "$seed" "$actions"; done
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

#!/bin/bash
# The long forms of the bot and the monkey (see docs/testing.md). JOBS games run side by side.
#   tools/soak.sh bot|wrecker [SEEDS]
#   tools/soak.sh monkey [ACTIONS] [PRESET] [START...]
# The monkey's ACTIONS are shared out among its starts, two seeds each. A start is a new player, a save made by the
# bot (story2, story13, story22, story36), or NAME for the short form tests/play/monkey_NAME.play (crowded for
# tests/play/monkey.play): what comes before its "# The monkey starts here." line makes the save, once, and what
# follows leads each seed from it to where the monkey begins.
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

# The lines that make a start's save, and the date at their end.
prepare() {
    local script
    script=$(script_of "$1")
    [[ -n $script ]] || return 0
    local answer
    answer=$(play "save$1" release "${script%%"$marker"*}"$'\nstate')
    grep -o '"now":"[^"]*"' <<<"$answer" | cut -d'"' -f4 >"$work/save$1.now" || true
    echo "save$1 made, up to $(<"$work/save$1.now")"
}

# Each seed plays from a copy of its start's save, on that start's content and from its date.
soak() {
    local start=$1 seed=$2 actions=$3 script lead=() now=()
    script=$(script_of "$start")
    [[ $script == *"$marker"* ]] && lead=("${script#*"$marker"}")
    mkdir -p "$work/save$start"
    cp -r "$work/save$start" "$work/$start-$seed"
    [[ -s $work/save$start.now ]] && now=(--now "$(<"$work/save$start.now")")
    play "$start-$seed" "$preset" "$(grep -E '^(const|flag|setting) ' <<<"$script")${lead[*]:-}"$'\n'"monkey $actions" \
        --seed "$seed" "${now[@]}"
}

if [[ $1 == monkey ]]; then
    preset=${3:-asan}
    starts=("${@:4}")
    ((${#starts[@]})) || starts=(new story2 story13 story22 story36 crowded lesson festival christmas halloween shop bonus)
    for start in "${starts[@]}"; do in_background prepare "$start"; done
    wait
    [[ ! -e $work/failures ]]
    actions=$((${2:-200000} / (${#starts[@]} * 2)))
    for start in "${starts[@]}"; do
        for seed in 1 2; do in_background soak "$start" "$seed" "$actions"; done
    done
else
    for seed in $(seq "${2:-20}"); do in_background play "seed$seed" release "$1" --seed "$seed"; done
fi
wait
[[ ! -e $work/failures ]]

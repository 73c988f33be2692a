#!/bin/bash
# ./test.sh [PRESET] [CTEST OPTION...]: installs what is missing, builds and runs the tests.
# PRESET is release (the default), dev or asan. No display or sound device is needed.
set -euo pipefail
cd "$(dirname "$0")"

preset=release
if [[ $# -gt 0 && $1 != -* ]]; then
    preset=$1
    shift
fi

tools/build.sh "$preset"
exec ctest --test-dir "build/$preset" --parallel "$(nproc)" --timeout 300 --output-on-failure --no-tests=error "$@"

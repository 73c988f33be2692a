#!/bin/bash
# Installs what is missing, builds the game and opens it. Arguments go to the game: try --help.
set -euo pipefail
root=$(dirname "$0")

"$root/tools/build.sh" release quillbrook
exec "$root/build/release/bin/quillbrook" "$@"

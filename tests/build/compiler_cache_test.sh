#!/bin/bash
# tests/build/compiler_cache_test.sh LAUNCHER... COMPILER: a file edited while it compiles is compiled again.
# The build runs the compiler through LAUNCHER, the compiler cache with its settings. A header saved while a compile
# that reads it runs must not leave the cache an entry that pairs the new text with the object of the old, or the next
# build takes that object for the new text.
set -euo pipefail
compiler=${*: -1}
launcher=("${@:1:$#-1}")

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export CCACHE_DIR=$work/cache
mkdir "$work/bin"
# The first time, the "compiler" saves the header anew once the real one has read it: an editor's save in the middle
# of a build.
touch "$work/edit"
cat >"$work/bin/g++" <<SCRIPT
#!/bin/bash
"$compiler" "\$@" || exit
if [[ -e $work/edit ]]; then
    rm "$work/edit"
    echo '#define VALUE 2' >"$work/value.h"
fi
SCRIPT
chmod +x "$work/bin/g++"
printf '#include "value.h"\nint Value() { return VALUE; }\n' >"$work/value.cpp"

compile() { "${launcher[@]}" "$work/bin/g++" -c "$work/value.cpp" -o "$work/value.o" -MD -MF "$work/value.d"; }
echo '#define VALUE 1' >"$work/value.h"
compile
# The build sees the header newer than the object and compiles again.
compile
printf 'int Value();\nint main() { return Value() == 2 ? 0 : 1; }\n' >"$work/main.cpp"
"$compiler" "$work/main.cpp" "$work/value.o" -o "$work/check"
if ! "$work/check"; then
    echo "The second compile took the cached object of the header as it was before the edit" >&2
    exit 1
fi

#!/usr/bin/env bash
# Every text the sources hand to Qt's translation system has a translation in
# each language's .ts file of the tree: lupdate, run over the sources into a
# copy of each file, finds no text that lacks one.
# Usage: translation_sources_test.sh LUPDATE TS-FILES -- SOURCES
set -u

lupdate=$1
shift
tsfiles=()
while [ "$1" != "--" ]; do
    tsfiles+=("$1")
    shift
done
shift
. "$(dirname "$0")/checks.sh"

for ts in "${tsfiles[@]}"; do
    copy="$work/$(basename "$ts")"
    cp "$ts" "$copy"
    "$lupdate" -locations none -no-obsolete "$@" -ts "$copy" >"$work/log" 2>&1 ||
        fail "lupdate on $(basename "$ts"): $(cat "$work/log")"
    missing=$(grep -c 'type="unfinished"' "$copy")
    [ "$missing" -eq 0 ] ||
        fail "$(basename "$ts"): $missing texts without a translation, such as" \
            "$(grep -B1 'type="unfinished"' "$copy" | grep -o '<source>.*' | head -n3 | tr '\n' ' ')"
done

finish

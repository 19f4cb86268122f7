#!/usr/bin/env bash
# The ladder tables in the README are the ladder command's own output: the
# command named in each of the README's marker lines, run again, prints the
# same tables. The tables that tell how well each choice plays, in the README and
# in the help pages beside it (resources/index*.htm), list the first
# ladder's heuristics in its order with its Elo.
# Usage: readme_ladder_test.sh PATH-TO-chinesecheckers-cli README
set -uo pipefail
cli=${1:?usage: $0 PATH-TO-chinesecheckers-cli README}
readme=${2:?usage: $0 PATH-TO-chinesecheckers-cli README}
. "$(dirname "$0")/checks.sh"

# Every marker's command, run again, prints the tables below it: the rows
# of each table, numbered by table, from the README's list item (indented;
# up to the next marker or the end of the item) and from the output.
readmetables() {
    awk -v marker="$1" '$0 == marker { on = 1; next } !on { next }
        /^  \|/ { if (!row) n++; row = 1; print n " " substr($0, 3); next } { row = 0 }
        /^ *<!-- ladder: / || /^[^ ]/ { exit }' "$readme"
}
outputtables() {
    awk '/^\|/ { if (!row) n++; row = 1; print n " " $0; next } { row = 0 }' "$1"
}
mapfile -t markers < <(grep '^ *<!-- ladder: chinesecheckers-cli ladder .* -->$' "$readme")
if [ "${#markers[@]}" -eq 0 ]; then
    fail "no '<!-- ladder: chinesecheckers-cli ladder ... -->' line in $readme"
    finish
fi
for k in "${!markers[@]}"; do
    marker=${markers[$k]}
    read -ra argv <<<"$(sed -E 's/^ *<!-- ladder: chinesecheckers-cli ladder (.*) -->$/\1/' <<<"$marker")"
    readmetables "$marker" >"$work/readme.md"
    [ -s "$work/readme.md" ] || fail "no table after the marker line of 'ladder ${argv[*]}'"
    "$cli" ladder "${argv[@]}" --jobs 2 >"$work/out" || fail "ladder ${argv[*]} exits with $?"
    outputtables "$work/out" >"$work/tables.md"
    cmp -s "$work/readme.md" "$work/tables.md" ||
        fail "the README's tables are not what 'ladder ${argv[*]}' prints: $(diff "$work/readme.md" "$work/tables.md")"
    # The first ladder is the one the tables of the players follow.
    [ "$k" -eq 0 ] && grep '^|' "$work/out" >"$work/ladder.md"
done

# The ladder's players as heuristic and Elo, one a line: "H6 +269".
sed -nE 's/^\| (H[1-6])(:[0-9]+)? \| ([-+][0-9]+) .*/\1 \3/p' "$work/ladder.md" >"$work/levels"
[ -s "$work/levels" ] || fail "no players in the ladder's table"
awk '/^<!-- levels:/ { on = 1; next } on && /^\|/ { print; seen = 1; next } on && seen { exit }' "$readme" |
    sed -nE 's/^\| (H[1-6]) [^|]*\| ([-+][0-9]+) \|$/\1 \2/p' >"$work/readme.levels"
cmp -s "$work/levels" "$work/readme.levels" ||
    fail "the README's table of the players differs from the ladder: $(diff "$work/levels" "$work/readme.levels")"
for page in "$(dirname "$readme")"/resources/index*.htm; do
    sed -n '/id="levels"/,/<\/table>/p' "$page" |
        sed -nE 's|^<tr><td>(H[1-6])[^<]*</td><td>([-+][0-9]+)</td>.*|\1 \2|p' >"$work/page.levels"
    cmp -s "$work/levels" "$work/page.levels" ||
        fail "$(basename "$page")'s table of the choices differs from the ladder: $(diff "$work/levels" "$work/page.levels")"
done

finish

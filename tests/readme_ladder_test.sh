#!/usr/bin/env bash
# The ladder table in the README is the ladder command's own output: the
# command named in the README's marker line, run again, prints the same
# table. The tables that tell how well each choice plays, in the README and
# in the help pages beside it (resources/index*.htm), list the ladder's
# heuristics in its order with its Elo.
# Usage: readme_ladder_test.sh PATH-TO-chinesecheckers-cli README
set -uo pipefail
cli=${1:?usage: $0 PATH-TO-chinesecheckers-cli README}
readme=${2:?usage: $0 PATH-TO-chinesecheckers-cli README}
. "$(dirname "$0")/checks.sh"

marker=$(grep -m1 '^ *<!-- ladder: chinesecheckers-cli ladder .* -->$' "$readme")
if [ -z "$marker" ]; then
    fail "no '<!-- ladder: chinesecheckers-cli ladder ... -->' line in $readme"
    finish
fi
read -ra argv <<<"$(sed -E 's/^ *<!-- ladder: chinesecheckers-cli ladder (.*) -->$/\1/' <<<"$marker")"
# The table: the indented Markdown rows that follow the marker.
awk -v marker="$marker" '$0 == marker { on = 1; next } on && /^  \|/ { print substr($0, 3); seen = 1; next }
    on && seen { exit }' "$readme" >"$work/readme.md"
[ -s "$work/readme.md" ] || fail "no table after the marker line"
"$cli" ladder "${argv[@]}" --jobs 2 >"$work/out" || fail "ladder ${argv[*]} exits with $?"
grep '^|' "$work/out" >"$work/ladder.md"
cmp -s "$work/readme.md" "$work/ladder.md" ||
    fail "the README's table is not what 'ladder ${argv[*]}' prints: $(diff "$work/readme.md" "$work/ladder.md")"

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

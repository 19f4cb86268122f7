#!/usr/bin/env bash
# The command-line conventions of all three commands of chinesecheckers-cli:
# --help, --version, --opt=value, --player, and bad options refused at once
# with status 2 and one line naming them; the plies bound of the game holds
# at every entry point, however large the value.
# Usage: cli_options_test.sh PATH-TO-chinesecheckers-cli VERSION
set -u
cli=$1 version=$2
. "$(dirname "$0")/checks.sh"

initial=$("$cli" best --help | sed -n "s/^  echo 'o \([^']*\)'.*/\1/p")
[ ${#initial} -eq 289 ] || fail "no initial position in best --help: '$initial'"
echo "o $initial" >"$work/in"

# Help and version -----------------------------------------------------------

out=$("$cli" --version) || fail "--version exits with $?"
[ "$out" = "chinesecheckers-cli $version" ] || fail "--version says '$out'"
"$cli" --help >"$work/tool" || fail "--help exits with $?"
for command in best match bench; do
    grep -q "^  $command " "$work/tool" || fail "--help does not list $command"
    "$cli" $command --help >"$work/out" 2>"$work/err" || fail "$command --help exits with $?"
    grep -q "^usage: chinesecheckers-cli $command" "$work/out" || fail "$command --help: no usage line"
    grep -q -- "--player" "$work/out" || [ $command = match ] || fail "$command --help: no --player"
    [ -s "$work/err" ] && fail "$command --help wrote to stderr: $(cat "$work/err")"
done
# One table of exit statuses, the same in every help.
for command in "" best match bench; do
    # shellcheck disable=SC2086
    "$cli" $command --help | tail -n 2 >"$work/out"
    [ "$(cat "$work/out")" = "Exit status: 0 done; 1 a read or write failed (also a closed pipe) or
the run could not go on; 2 bad usage or unreadable input." ] ||
        fail "'$command --help' does not end with the exit statuses: $(cat "$work/out")"
done

# The same player however it is written -------------------------------------

for args in "--heuristic 3 --plies 3" "--heuristic=3 --plies=3" "--player H4:3" "--player=H4:3" \
    "--player h4:3,sort,opt,best"; do
    # shellcheck disable=SC2086
    out=$("$cli" best $args <"$work/in" | cut -d' ' -f1-3)
    [ "$out" = "248 214 810" ] || fail "best $args: '$out'"
done
for args in "--heuristic 3 --plies 3 --no-sortmoves --no-bestmovefirst" "--player H4:3,nosort,nobest"; do
    # shellcheck disable=SC2086
    out=$("$cli" best $args <"$work/in" | cut -d' ' -f1-3)
    [ "$out" = "248 212 1528" ] || fail "best $args: '$out'"
done
for args in "--plies 2" "--plies=2 --heuristic=3" "--player H4:2" "--player=H4:2"; do
    # shellcheck disable=SC2086
    out=$("$cli" bench $args | tail -1)
    [ "$out" = "nodes searched: 8554" ] || fail "bench $args: '$out'"
done
# Numbers are decimal wherever they are written: a leading zero is no octal.
for args in "--heuristic 03 --plies 03" "--player H4:03" "--heuristic=3 --plies=-0001"; do
    # shellcheck disable=SC2086
    out=$("$cli" best $args <"$work/in" | cut -d' ' -f1-2)
    [ "$out" = "248 214" ] || fail "best $args: '$out'"
done
out=$("$cli" match --p1 H2:1 --p2 H2:1 --max-moves 1 --jobs 1 --games 010 | grep -c '^game ')
[ "$out" = 10 ] || fail "match --games 010 played $out games, not 10"

# Refused at once: status 2, nothing on stdout, the first line of stderr
# names the fault. Deep searches must not start: each run gets 10 seconds.
while IFS='|' read -r args expected; do
    read -ra argv <<<"$args"
    timeout 10 "$cli" "${argv[@]}" <"$work/in" >"$work/out" 2>"$work/err"
    status=$?
    [ $status = 2 ] || fail "'$args' exits with $status, not 2"
    head -1 "$work/err" | grep -qF -- "$expected" ||
        fail "'$args' should say '$expected' first, said: $(cat "$work/err")"
    [ -s "$work/out" ] && fail "'$args' printed: $(head -c 200 "$work/out")"
done <<'EOF2'
best --heuristic 3 --plies 9|--plies: Value 9 not a whole number of at most 8
best --heuristic 3 --plies 100|--plies: Value 100 not a whole number of at most 8
best --heuristic 3 --plies 1000000|--plies: Value 1000000
best --heuristic 3 --plies 2147483647|--plies: Value 2147483647
best --heuristic 3 --plies=2147483648|--plies
best --heuristic 3 --plies 99999999999999999999|--plies
best --player H4:9|bad player 'H4:9': plies must be a whole number from 1 to 8
best --player H4:2147483647|plies must be a whole number from 1 to 8
best --player H4:3 --plies 3|--player excludes --plies
best --player H7|bad player 'H7'
best --fast|not expected: --fast
best|--player (or --heuristic with --plies) is required
best --player H4:3 --rules strict|--rules: 'strict' is not a rule profile (classic|tournament)
best --player H4:3 --rules|--rules: 1 required TEXT:RULES missing
bench --rules=tournaments|--rules: 'tournaments' is not a rule profile (classic|tournament)
bench --plies 9|--plies: Value 9 not in range 1 to 8
bench --plies 20|--plies: Value 20 not in range 1 to 8
bench --plies=2147483647|--plies: Value 2147483647 not in range 1 to 8
bench --plies 0|--plies: Value 0 not in range 1 to 8
bench --player H4:9|plies must be a whole number from 1 to 8
bench --player H1|a random player (H1) does not search
bench --heuristic 6|--heuristic: Value 6 not in range 1 to 5
bench --reference-plies 6|not expected
bench --fast|not expected: --fast
bench --plies 0x3|--plies: '0x3' is not a decimal number
best --heuristic 3 --plies 1e1|--plies: '1e1' is not a decimal number
best --heuristic +3 --plies 3|--heuristic: '+3' is not a decimal number
match --p1 H4:3 --p2 H1 --games 0x10|--games: '0x10' is not a decimal number
match --p1 H4:010 --p2 H1|plies must be a whole number from 1 to 8
match --p1 H4:0x3 --p2 H1|plies must be a whole number from 1 to 8
match --p1 H4:9 --p2 H1|plies must be a whole number from 1 to 8
match --p1 H4:1000000 --p2 H1|plies must be a whole number from 1 to 8
match --p1=H4:3 --p2=H1 --games=0|--games: Value 0 not in range 1 to 100000
--fast|not expected: --fast
bets|not expected: bets
|A command is required
EOF2

finish

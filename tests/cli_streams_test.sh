#!/usr/bin/env bash
# chinesecheckers-cli when its streams fail: standard output that cannot be
# written (/dev/full), a CSV file that cannot be written, standard input that
# cannot be read (a folder). Each must end with a message that names what
# failed and a status other than 0, never report success.
# Usage: cli_streams_test.sh PATH-TO-chinesecheckers-cli
set -u
cli=${1:?usage: $0 PATH-TO-chinesecheckers-cli}
. "$(dirname "$0")/checks.sh"

if [ ! -w /dev/full ]; then
    echo "no /dev/full here: skipped"
    exit 0
fi

initial=$("$cli" best --help | sed -n "s/.*echo 'o \([0-9rco]*\)'.*/\1/p")
[ ${#initial} -eq 289 ] || fail "test setup: no initial position in best --help"
printf 'o %s\n' "$initial" "$initial" "$initial" >"$work/positions"

# arguments | standard input | standard output | what stderr must say
while IFS='|' read -r args input output expected; do
    read -ra argv <<<"$args"
    "$cli" "${argv[@]}" <"$input" >"$output" 2>"$work/err"
    status=$?
    [ $status -ne 0 ] || fail "'$args' <$input >$output exits with 0"
    grep -qF -- "$expected" "$work/err" ||
        fail "'$args' <$input >$output should say '$expected', said: $(cat "$work/err")"
done <<CASES
best --player H4:2|$work/positions|/dev/full|chinesecheckers-cli best: cannot write standard output: No space left on device
best --player H4:2|$work|/dev/null|chinesecheckers-cli best: cannot read standard input: Is a directory
match --p1 H4:1 --p2 H1 --games 3 --max-moves 20 --jobs 1|/dev/null|/dev/full|chinesecheckers-cli match: cannot write standard output: No space left on device
match --p1 H4:1 --p2 H1 --games 3 --max-moves 20 --jobs 2|/dev/null|/dev/full|chinesecheckers-cli match: cannot write standard output: No space left on device
match --p1 H4:1 --p2 H1 --games 3 --max-moves 20 --json|/dev/null|/dev/full|chinesecheckers-cli match: cannot write standard output: No space left on device
match --p1 H4:1 --p2 H1 --games 3 --max-moves 20 --csv /dev/full|/dev/null|/dev/null|chinesecheckers-cli match: cannot write '/dev/full': No space left on device
bench --plies 1|/dev/null|/dev/full|chinesecheckers-cli bench: cannot write standard output: No space left on device
--help|/dev/null|/dev/full|chinesecheckers-cli: cannot write standard output
best --help|/dev/null|/dev/full|cannot write standard output
--version|/dev/null|/dev/full|cannot write standard output
CASES

# A standard output that cannot be written stops best: the positions after
# the first are left unread (what best leaves of the file, cat reads).
for _ in $(seq 200); do printf 'o %s\n' "$initial"; done >"$work/many"
left=$({ "$cli" best --player H4:2 >/dev/full 2>/dev/null; wc -c; } <"$work/many")
[ "$left" -gt $((100 * 291)) ] || fail "best read on after standard output failed: $left bytes left"

finish

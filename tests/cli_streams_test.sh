#!/usr/bin/env bash
# chinesecheckers-cli when its streams fail: standard output that cannot be
# written (/dev/full), a CSV file that cannot be written, standard input that
# cannot be read (a folder), and standard output a pipe nobody reads any
# more (as with '| head'). Each must end with a message that names what
# failed and status 1 (a failed read or write), never report success nor die
# by the signal.
# Usage: cli_streams_test.sh PATH-TO-chinesecheckers-cli
set -u
cli=${1:?usage: $0 PATH-TO-chinesecheckers-cli}
. "$(dirname "$0")/checks.sh"

# A pipe whose reader has gone before the tool starts: every write to it
# fails, at once and on any machine, as it does once 'head -c 10' has read
# its fill. (A FIFO opened for reading and writing lends the pipe a reader
# while the writing end is opened; closing it leaves none.)
mkfifo "$work/pipe"
exec {reader}<>"$work/pipe"
exec {closedpipe}>"$work/pipe"
exec {reader}<&-

initial=$("$cli" best --help | sed -n "s/.*echo 'o \([0-9rco]*\)'.*/\1/p")
[ ${#initial} -eq 289 ] || fail "test setup: no initial position in best --help"
printf 'o %s\n' "$initial" "$initial" "$initial" >"$work/positions"

# arguments | standard input | standard output | what stderr must say
while IFS='|' read -r args input output expected; do
    read -ra argv <<<"$args"
    if [ "$output" = closed-pipe ]; then
        "$cli" "${argv[@]}" <"$input" >&$closedpipe 2>"$work/err"
    elif [ "$output" = closed ]; then
        "$cli" "${argv[@]}" <"$input" >&- 2>"$work/err"
    else
        "$cli" "${argv[@]}" <"$input" >"$output" 2>"$work/err"
    fi
    status=$?
    [ $status -eq 1 ] || fail "'$args' <$input >$output exits with $status, not 1"
    grep -qF -- "$expected" "$work/err" ||
        fail "'$args' <$input >$output should say '$expected', said: $(cat "$work/err")"
done <<CASES
best --player H4:2|$work/positions|/dev/full|chinesecheckers-cli best: cannot write standard output: No space left on device
best --player H4:2|$work/positions|closed-pipe|chinesecheckers-cli best: cannot write standard output: Broken pipe
best --player H4:2|$work|/dev/null|chinesecheckers-cli best: cannot read standard input: Is a directory
match --p1 H4:1 --p2 H1 --games 3 --max-moves 20 --jobs 1|/dev/null|/dev/full|chinesecheckers-cli match: cannot write standard output: No space left on device
match --p1 H4:1 --p2 H1 --games 3 --max-moves 20 --jobs 2|/dev/null|/dev/full|chinesecheckers-cli match: cannot write standard output: No space left on device
match --p1 H4:1 --p2 H1 --games 3 --max-moves 20 --json|/dev/null|/dev/full|chinesecheckers-cli match: cannot write standard output: No space left on device
match --p1 H4:1 --p2 H1 --games 3 --max-moves 20 --jobs 1|/dev/null|closed-pipe|chinesecheckers-cli match: cannot write standard output: Broken pipe
match --p1 H4:1 --p2 H1 --games 3 --max-moves 20 --jobs 2|/dev/null|closed-pipe|chinesecheckers-cli match: cannot write standard output: Broken pipe
match --p1 H4:1 --p2 H1 --games 3 --max-moves 20 --json|/dev/null|closed-pipe|chinesecheckers-cli match: cannot write standard output: Broken pipe
match --p1 H4:1 --p2 H1 --games 3 --max-moves 20 --csv /dev/full|/dev/null|/dev/null|chinesecheckers-cli match: cannot write '/dev/full': No space left on device
match --p1 H4:1 --p2 H1 --csv /nonexistent-dir/x.csv|/dev/null|/dev/null|chinesecheckers-cli match: cannot write '/nonexistent-dir/x.csv': No such file or directory
match --p1 H4:1 --p2 H1 --records /nonexistent-dir/x.jsonl|/dev/null|/dev/null|chinesecheckers-cli match: cannot write '/nonexistent-dir/x.jsonl': No such file or directory
bench --plies 1|/dev/null|/dev/full|chinesecheckers-cli bench: cannot write standard output: No space left on device
bench --plies 1|/dev/null|closed-pipe|chinesecheckers-cli bench: cannot write standard output: Broken pipe
--help|/dev/null|/dev/full|chinesecheckers-cli: cannot write standard output
best --help|/dev/null|/dev/full|cannot write standard output
--version|/dev/null|/dev/full|cannot write standard output
--help|/dev/null|closed-pipe|chinesecheckers-cli: cannot write standard output: Broken pipe
--help|/dev/null|closed|chinesecheckers-cli: cannot write standard output: Bad file descriptor
best --player H4:2|$work/positions|closed|chinesecheckers-cli best: cannot write standard output: Bad file descriptor
CASES

# A closed standard output is not taken over by the first file the tool
# opens: nothing meant for it lands in the CSV file.
"$cli" match --p1 H1 --p2 H1 --games 2 --max-moves 10 --csv "$work/closed.csv" >&- 2>"$work/err"
status=$?
[ $status -eq 1 ] || fail "match --csv with standard output closed exits with $status, not 1"
grep -q '^game [0-9]' "$work/closed.csv" && fail "the games' lines went into the CSV file: $(cat "$work/closed.csv")"

# A standard output that cannot be written stops best: the positions after
# the first are left unread (what best leaves of the file, cat reads).
for _ in $(seq 200); do printf 'o %s\n' "$initial"; done >"$work/many"
left=$({ "$cli" best --player H4:2 >/dev/full 2>/dev/null; wc -c; } <"$work/many")
[ "$left" -gt $((100 * 291)) ] || fail "best read on after standard output failed: $left bytes left"

finish

#!/usr/bin/env bash
# chinesecheckers-cli match, run as a user runs it.
# Usage: cli_match_test.sh PATH-TO-chinesecheckers-cli
set -uo pipefail
cli=${1:?usage: $0 PATH-TO-chinesecheckers-cli}
. "$(dirname "$0")/checks.sh"

# CSV rows without the millisecond columns, which differ from run to run.
stable() {
    cut -d, -f1-8,10-12 "$1"
}

# --help documents the player form, with examples, and the defaults.
out=$("$cli" match --help) || fail "--help exits with $?"
for text in "H<heuristic>[:<plies>][,noopt][,nosort][,nobest]" "Examples: H1   H4:3" \
    "(default 400)" "Round robin"; do
    grep -qF -- "$text" <<<"$out" || fail "--help lacks '$text'"
done

# The same match gives the same games on every run.
"$cli" match --p1 H4:2 --p2 H3:2 --games 2 --random-opening 3 --seed 9 --csv "$work/a.csv" \
    >"$work/a.txt" 2>"$work/a.err" || fail "match exits with $?"
"$cli" match --p1 H4:2 --p2 H3:2 --games 2 --random-opening 3 --seed 9 --csv "$work/b.csv" \
    >/dev/null 2>&1 || fail "match exits with $?"
[ "$(stable "$work/a.csv")" = "$(stable "$work/b.csv")" ] || fail "two runs of one match differ"
[ -s "$work/a.err" ] && fail "stderr is not a terminal, yet got: $(cat "$work/a.err")"
# One line per game, then a line per player.
[ "$(grep -c '^game [12]: ' "$work/a.txt")" = 2 ] || fail "expected two game lines: $(cat "$work/a.txt")"
grep -qE '^P1 +H4:2 ' "$work/a.txt" || fail "no summary line for Player 1"
grep -qE '^P2 +H3:2 ' "$work/a.txt" || fail "no summary line for Player 2"
[ "$(wc -l <"$work/a.csv")" = 3 ] || fail "CSV should hold a header and two rows"
head -1 "$work/a.csv" | grep -q '^game,p1,p2,winner,moves,' || fail "CSV header: $(head -1 "$work/a.csv")"

# Another seed plays other openings, so other games.
"$cli" match --p1 H4:2 --p2 H3:2 --games 2 --random-opening 3 --seed 10 --csv "$work/c.csv" \
    >/dev/null || fail "match exits with $?"
[ "$(stable "$work/a.csv")" != "$(stable "$work/c.csv")" ] || fail "seeds 9 and 10 played the same games"

# A game cut off by --max-moves is reported as unfinished, in every format.
out=$("$cli" match --p1 H3:1 --p2 H1 --games 2 --max-moves 6 --csv "$work/u.csv")
[ "$(grep -c '^game [12]: unfinished after 6 moves' <<<"$out")" = 2 ] || fail "unfinished games: $out"
grep -qE '^P1 +H3:1 +0 +2 +- ' <<<"$out" || fail "summary should count 2 unfinished, no wins: $out"
[ "$(cut -d, -f4 "$work/u.csv" | tail -n +2 | sort -u)" = unfinished ] || fail "CSV winner column: $(cat "$work/u.csv")"
json=$("$cli" match --p1 H3:1 --p2 H1 --games 2 --max-moves 6 --json)
python3 -c '
import json, sys
m = json.loads(sys.argv[1])
assert [g["winner"] for g in m["results"]] == [None, None], m["results"]
assert [g["moves"] for g in m["results"]] == [6, 6]
p1 = m["summary"][0]
assert (p1["player"], p1["wins"], p1["unfinished"], p1["mean_moves_to_win"]) == ("H3:1", 0, 2, None), p1
' "$json" || fail "JSON of unfinished games: $json"

# Player names with commas stay one CSV field.
"$cli" match --p1 H2:1,nosort --p2=H5:1,noopt,nobest --max-moves 4 --csv "$work/q.csv" >/dev/null ||
    fail "match with options exits with $?"
sed -n 2p "$work/q.csv" | grep -q '^1,"H2:1,nosort","H5:1,noopt,nobest",unfinished,4,' ||
    fail "CSV row: $(sed -n 2p "$work/q.csv")"

# Shared out over worker processes: the same output, in the same order, apart
# from the times; game n is the same game whatever the number of games.
notimes() {
    sed -E 's/[0-9]+\.[0-9]+ ms/ms/g; s/ +[0-9]+\.[0-9]+$//; s/"ms[a-z_]*": [0-9.]+//g' "$1"
}
for jobs in 1 3; do
    "$cli" match --p1 H4:2 --p2 H1 --games 5 --max-moves 150 --random-opening 2 --seed 4 \
        --jobs $jobs --csv "$work/j$jobs.csv" >"$work/j$jobs.txt" 2>"$work/j$jobs.err" ||
        fail "--jobs $jobs exits with $?"
    [ -s "$work/j$jobs.err" ] && fail "--jobs $jobs wrote to stderr: $(cat "$work/j$jobs.err")"
    "$cli" match --p1 H4:2 --p2 H1 --games 5 --max-moves 150 --random-opening 2 --seed 4 \
        --jobs $jobs --json >"$work/j$jobs.json" || fail "--jobs $jobs --json exits with $?"
done
[ "$(notimes "$work/j1.txt")" = "$(notimes "$work/j3.txt")" ] ||
    fail "--jobs 3 differs from --jobs 1: $(diff <(notimes "$work/j1.txt") <(notimes "$work/j3.txt"))"
[ "$(stable "$work/j1.csv")" = "$(stable "$work/j3.csv")" ] || fail "--jobs 3 CSV differs"
[ "$(notimes "$work/j1.json")" = "$(notimes "$work/j3.json")" ] || fail "--jobs 3 JSON differs"
"$cli" match --p1 H4:2 --p2 H1 --games 2 --max-moves 150 --random-opening 2 --seed 4 \
    --csv "$work/j2.csv" >/dev/null
[ "$(stable "$work/j2.csv")" = "$(stable "$work/j1.csv" | head -3)" ] ||
    fail "the first games of a longer match differ"

# Player 1's score and Elo difference, in text and JSON.
grep -qE '^Player 1 \(H4:2\): [0-9]+ wins, [0-9]+ losses, [0-9]+ unfinished \(counted as draws\), score [0-9.]+ %$' \
    "$work/j1.txt" || fail "no score line: $(cat "$work/j1.txt")"
grep -qE '^Elo difference of Player 1: [-+]([0-9]+\.[0-9]|inf) \+/- ([0-9]+\.[0-9]|inf) \(95 % confidence\)$' \
    "$work/j1.txt" || fail "no Elo line: $(cat "$work/j1.txt")"
python3 -c '
import json, sys
m = json.load(open(sys.argv[1]))
p1 = m["player1"]
winners = [g["winner"] for g in m["results"]]
assert (p1["wins"], p1["losses"], p1["unfinished"]) == (winners.count(1), winners.count(2), winners.count(None)), p1
assert p1["score"] == round((p1["wins"] + p1["unfinished"] / 2) / len(winners), 4), p1
assert p1["elo"] is None or isinstance(p1["elo"], float), p1
' "$work/j1.json" || fail "JSON score of Player 1: $(tail -3 "$work/j1.json")"

# Progress on a terminal once the match takes longer than a second: games
# done, elapsed, the rest. The first progress line ends the run (the closed
# terminal hangs up on the match), however long the machine takes to show it.
progress=$(timeout 600 script -qfec "'$cli' match --p1 H1 --p2 H1 --games 100000 --jobs 2 >/dev/null" /dev/null |
    stdbuf -oL tr '\r' '\n' |
    grep -m1 -E '[0-9]+ of 100000 games done, 0:0[0-9] elapsed, about [0-9:]+ to go')
[ -n "$progress" ] || fail "no progress on a terminal"

# Bad players and option values: a message naming the fault, exit 2, no output.
while IFS='|' read -r args expected; do
    read -ra argv <<<"$args"
    "$cli" match "${argv[@]}" >"$work/out" 2>"$work/err"
    status=$?
    [ $status = 2 ] || fail "'$args' exits with $status, not 2"
    grep -qF -- "$expected" "$work/err" || fail "'$args' should say '$expected', said: $(cat "$work/err")"
    [ -s "$work/out" ] && fail "'$args' printed: $(cat "$work/out")"
done <<'EOF'
--p1 H6:3 --p2 H1|bad player 'H6:3'
--p1 H4:3 --p2 Q4|bad player 'Q4'
--p1 H4:0 --p2 H1|plies must be
--p1 H4:3,fast --p2 H1|unknown option 'fast'
--p1 H4:3|--p2 is required
--p2 H4:3|--p1 is required
--p1 H4 --p2|--p2: 1 required TEXT:PLAYER missing
--p1 H4 --p2 H1 --games 0|--games: Value 0 not in range 1 to 100000
--p1 H4 --p2 H1 --games ten|--games: 'ten' is not a decimal number
--p1 H4 --p2 H1 --max-moves -5|--max-moves: Value -5 not in range 1 to
--p1 H4 --p2 H1 --random-opening 2x|--random-opening: '2x' is not a decimal number
--p1 H4 --p2 H1 --max-moves 10 --random-opening 10|must be smaller than --max-moves
--p1 H4 --p2 H1 --seed 4294967296|--seed: Value 4294967296 not in range 0 to 4294967295
--p1 H4 --p2 H1 --fast|not expected: --fast
--p1 H4 --p2 H1 --jobs 0|--jobs: Value 0 not in range 1 to 1024
--p1 H4 --p2 H1 --jobs many|--jobs: 'many' is not a decimal number
EOF

finish

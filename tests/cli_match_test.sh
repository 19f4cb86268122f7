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
    "(default 400)" "built-in suite of 50 openings" "pentanomial" "--sprt elo0,elo1,alpha,beta" \
    "--first-game" "--records FILE"; do
    grep -qF -- "$text" <<<"$out" || fail "--help lacks '$text'"
done

# The same match gives the same games on every run.
"$cli" match --p1 H4:2 --p2 H3:2 --games 2 --random-opening 3 --seed 9 --csv "$work/a.csv" \
    >"$work/a.txt" 2>"$work/a.err" || fail "match exits with $?"
"$cli" match --p1 H4:2 --p2 H3:2 --games 2 --random-opening 3 --seed 9 --csv "$work/b.csv" \
    >/dev/null 2>&1 || fail "match exits with $?"
[ "$(stable "$work/a.csv")" = "$(stable "$work/b.csv")" ] || fail "two runs of one match differ"
[ -s "$work/a.err" ] && fail "stderr is not a terminal, yet got: $(cat "$work/a.err")"
# One line per game, the pair's two games from one opening with the colours
# swapped, then a line per player.
grep -qE '^game 1, random opening: .* \| P1 H4:2: .* \| P2 H3:2: ' "$work/a.txt" ||
    fail "game 1: $(cat "$work/a.txt")"
grep -qE '^game 2, random opening: .* \| P1 H3:2: .* \| P2 H4:2: ' "$work/a.txt" ||
    fail "game 2 should swap the colours: $(cat "$work/a.txt")"
grep -qE '^H4:2 +[0-9]+ +[0-9]+ +[0-9]+ ' "$work/a.txt" || fail "no summary line for H4:2"
grep -qE '^H3:2 +[0-9]+ +[0-9]+ +[0-9]+ ' "$work/a.txt" || fail "no summary line for H3:2"
[ "$(wc -l <"$work/a.csv")" = 3 ] || fail "CSV should hold a header and two rows"
head -1 "$work/a.csv" | grep -q '^game,p1,p2,winner,moves,' || fail "CSV header: $(head -1 "$work/a.csv")"

# Another seed plays other openings, so other games.
"$cli" match --p1 H4:2 --p2 H3:2 --games 2 --random-opening 3 --seed 10 --csv "$work/c.csv" \
    >/dev/null || fail "match exits with $?"
[ "$(stable "$work/a.csv")" != "$(stable "$work/c.csv")" ] || fail "seeds 9 and 10 played the same games"

# A game cut off by --max-moves is reported as unfinished, in every format.
out=$("$cli" match --p1 H3:1 --p2 H1 --games 2 --max-moves 8 --csv "$work/u.csv")
[ "$(grep -c '^game [12], opening 1: unfinished after 8 moves' <<<"$out")" = 2 ] || fail "unfinished games: $out"
grep -qE '^H3:1 +0 +0 +2 +- ' <<<"$out" || fail "summary should count 2 unfinished, no wins: $out"
[ "$(cut -d, -f4 "$work/u.csv" | tail -n +2 | sort -u)" = unfinished ] || fail "CSV winner column: $(cat "$work/u.csv")"
"$cli" match --p1 H3:1 --p2 H1 --games 2 --max-moves 8 --json >"$work/u.json" || fail "--json exits with $?"
jq -e '[.results[] | .winner, .end, .moves] == [null, "move limit", 8, null, "move limit", 8]
    and (.summary.players[0] | [.player, .wins, .losses, .unfinished, .mean_moves_to_win] == ["H3:1", 0, 0, 2, null])
    and .summary.first_player.pentanomial == [0, 0, 1, 0, 0]' "$work/u.json" >/dev/null ||
    fail "JSON of unfinished games: $(cat "$work/u.json")"

# Player names with commas stay one CSV field; the second game swaps them.
"$cli" match --p1 H2:1,nosort --p2=H5:1,noopt,nobest --max-moves 4 --csv "$work/q.csv" >/dev/null ||
    fail "match with options exits with $?"
sed -n 2p "$work/q.csv" | grep -q '^1,"H2:1,nosort","H5:1,noopt,nobest",unfinished,4,.*,1$' ||
    fail "CSV row: $(sed -n 2p "$work/q.csv")"
sed -n 3p "$work/q.csv" | grep -q '^2,"H5:1,noopt,nobest","H2:1,nosort",unfinished,4,.*,1$' ||
    fail "CSV row: $(sed -n 3p "$work/q.csv")"

# Shared out over threads: the same output, in the same order, apart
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

# --jobs plays on threads of the one process. A low limit of open files does
# not stop many jobs, and the output stays that of one job.
"$cli" match --p1 H2:1 --p2 H1 --games 40 --max-moves 30 --seed 3 --jobs 1 >"$work/one.txt" ||
    fail "40 games on one job exit with $?"
(ulimit -n 16 && exec "$cli" match --p1 H2:1 --p2 H1 --games 40 --max-moves 30 --seed 3 --jobs 1024) \
    >"$work/many.txt" 2>&1 || fail "--jobs 1024 with 16 open files exits with $?: $(tail -3 "$work/many.txt")"
[ "$(notimes "$work/one.txt")" = "$(notimes "$work/many.txt")" ] ||
    fail "--jobs 1024 differs from --jobs 1: $(diff <(notimes "$work/one.txt") <(notimes "$work/many.txt"))"

# No other process plays a game, so none plays on when the match is killed:
# once both games' threads run, the match has no child process, and SIGTERM
# ends it.
"$cli" match --p1 H4:8,noopt,nosort,nobest --p2 H4:8,noopt,nosort,nobest --games 2 --jobs 2 \
    >/dev/null 2>&1 &
pid=$!
while [ "$(ls "/proc/$pid/task" 2>/dev/null | wc -l)" -lt 3 ] && kill -0 "$pid" 2>/dev/null; do
    sleep 0.01
done
[ "$(ls "/proc/$pid/task" 2>/dev/null | wc -l)" -ge 3 ] || fail "match --jobs 2 ended without playing on two threads"
children=$(ps -o pid= --ppid "$pid")
[ -z "$children" ] || fail "match --jobs 2 has child processes: $children"
kill -TERM "$pid"
wait "$pid"
[ $? = 143 ] || fail "SIGTERM does not end match --jobs 2"

# The first player's score and Elo difference, and the first move's, in text
# and JSON.
grep -qE '^H4:2 against H1: [0-9]+ wins, [0-9]+ losses, [0-9]+ unfinished \(counted as draws\), score [0-9.]+ %$' \
    "$work/j1.txt" || fail "no score line: $(cat "$work/j1.txt")"
grep -qE '^Elo difference of H4:2: [-+]([0-9]+\.[0-9]|inf) \+/- ([0-9]+\.[0-9]|inf) \(95 % confidence; pairs scoring 0, 1/2, 1, 3/2, 2: [0-9]+ [0-9]+ [0-9]+ [0-9]+ [0-9]+\)$' \
    "$work/j1.txt" || fail "no Elo line: $(cat "$work/j1.txt")"
grep -qE '^First-move advantage: Player 1 [0-9]+ wins, [0-9]+ losses, [0-9]+ unfinished, score [0-9.]+ %, Elo [-+]([0-9]+\.[0-9]|inf) \+/- ([0-9]+\.[0-9]|inf)$' \
    "$work/j1.txt" || fail "no first-move line: $(cat "$work/j1.txt")"
# The H1 player never searches: its side is the one with no nodes.
jq -e '(.summary.first_move | [.wins, .losses, .unfinished]) ==
        ([.results[] | .winner] | [map(select(. == 1)), map(select(. == 2)), map(select(. == null))] | map(length))
    and ([.results[] | .sides[if .p1 == "H1" then 0 else 1 end].nodes] | all(. == 0))
    and ([.results[] | .p1] == ["H4:2", "H1", "H4:2", "H1", "H4:2"])
    and (.summary.first_player.elo == null or (.summary.first_player.elo | type) == "number")' \
    "$work/j1.json" >/dev/null || fail "JSON of the games and the first move: $(cat "$work/j1.json")"

# The SPRT stops the match once it decides, at the end of a pair, the same
# with any number of jobs: H5:2 wins every pair against H1, 0.247 of LLR a
# pair for elo1 100, so the twelfth pair passes 2.94.
for jobs in 1 3; do
    "$cli" match --p1 H5:2 --p2 H1 --games 100 --jobs $jobs --sprt 0,100,0.05,0.05 >"$work/s$jobs.txt" ||
        fail "--sprt exits with $?"
done
grep -qxE 'SPRT of elo0 0, elo1 100, alpha 0.05, beta 0.05: LLR 2\.96 \(-2\.94, 2\.94\), H1 accepted' "$work/s1.txt" ||
    fail "SPRT line: $(tail -3 "$work/s1.txt")"
grep -q '^summary of 24 games (12 pairs' "$work/s1.txt" || fail "the SPRT should stop after 24 games: $(grep summary "$work/s1.txt")"
[ "$(notimes "$work/s1.txt")" = "$(notimes "$work/s3.txt")" ] || fail "the SPRT stops elsewhere with 3 jobs"
"$cli" match --p1 H5:2 --p2 H1 --games 8 --sprt 0,100,0.05,0.05 --json >"$work/s.json"
jq -e '.summary.games == 8 and .summary.sprt.decision == null and .summary.sprt.llr > 0
    and .summary.sprt.upper == 2.944' "$work/s.json" >/dev/null || fail "undecided SPRT in JSON: $(jq .summary "$work/s.json")"

# Records: one JSON line per game, with its moves; the summary of the
# records is the match's own, and shards (--first-game) make up the same
# match, cutting through a pair.
"$cli" match --p1 H4:2 --p2 H3:2 --games 6 --records "$work/all.jsonl" >"$work/all.txt" || fail "--records exits with $?"
[ "$(wc -l <"$work/all.jsonl")" = 6 ] || fail "expected 6 records: $(cat "$work/all.jsonl")"
jq -se 'map(.game) == [1, 2, 3, 4, 5, 6] and map(.opening) == [1, 1, 2, 2, 3, 3]
    and all(.[]; (.opening_moves | length) == 6 and (.played | length) + 6 == .moves)
    and all(.[]; .end == (if .winner == null then "move limit" else "won" end))' \
    "$work/all.jsonl" >/dev/null || fail "records: $(head -c 600 "$work/all.jsonl")"
"$cli" summary "$work/all.jsonl" >"$work/sum.txt" || fail "summary exits with $?"
[ "$(cat "$work/sum.txt")" = "$(sed -n '/^$/,$p' "$work/all.txt")" ] ||
    fail "summary of the records differs from the match's: $(diff "$work/sum.txt" <(sed -n '/^$/,$p' "$work/all.txt"))"
"$cli" match --p1 H4:2 --p2 H3:2 --games 3 --records "$work/shard1.jsonl" >/dev/null || fail "shard 1 exits with $?"
"$cli" match --p1 H4:2 --p2 H3:2 --first-game 4 --games 3 --records "$work/shard2.jsonl" >"$work/shard2.txt" ||
    fail "shard 2 exits with $?"
grep -q '^game 4, opening 2: .* | P1 H3:2: ' "$work/shard2.txt" || fail "shard 2 starts with game 4: $(head -1 "$work/shard2.txt")"
"$cli" summary "$work/shard2.jsonl" "$work/shard1.jsonl" >"$work/merged.txt" || fail "summary of shards exits with $?"
[ "$(notimes "$work/merged.txt")" = "$(notimes "$work/sum.txt")" ] ||
    fail "shards differ from one run: $(diff "$work/merged.txt" "$work/sum.txt")"
"$cli" summary --json "$work/shard1.jsonl" "$work/shard2.jsonl" | jq -e '.games == 6 and .first_player.pairs == 3' >/dev/null ||
    fail "summary --json of the shards"

# Records that are not one match's games are refused, naming the file and line.
echo '{"game": 1}' >"$work/bad.jsonl"
sed 's/"max_moves":400/"max_moves":300/' "$work/shard2.jsonl" >"$work/other.jsonl"
head -1 "$work/shard1.jsonl" |
    jq -c 'if .winner == null then .winner = 1 | .end = "won" else .winner = 3 - .winner end' >"$work/forged.jsonl"
while IFS='|' read -r args expected; do
    read -ra argv <<<"${args//\$work/$work}"
    "$cli" summary "${argv[@]}" >"$work/out" 2>"$work/err"
    status=$?
    [ $status = 1 ] || fail "summary '$args' exits with $status, not 1"
    grep -qF -- "${expected//\$work/$work}" "$work/err" || fail "summary '$args' should say '$expected', said: $(cat "$work/err")"
    [ -s "$work/out" ] && fail "summary '$args' printed: $(cat "$work/out")"
done <<'EOF'
$work/bad.jsonl|$work/bad.jsonl:1: key 'players' not found
$work/shard1.jsonl $work/shard1.jsonl|$work/shard1.jsonl:1: game 1 a second time
$work/shard1.jsonl $work/other.jsonl|$work/other.jsonl:1: a game of another match
$work/sum.txt|$work/sum.txt:2: not a JSON object
$work/forged.jsonl|$work/forged.jsonl:1: Player
/dev/zero|/dev/zero:1: longer than 4194304 bytes; not a record
EOF

# The built-in suite is what the openings command makes: its first
# openings come out of the command's first candidates.
"$cli" openings --count 3 >"$work/suite.inc" 2>/dev/null || fail "openings exits with $?"
[ "$(cat "$work/suite.inc")" = "$(head -3 "$(dirname "$0")/../cli/openingsuite.inc")" ] ||
    fail "openings --count 3 differs from the suite: $(diff "$work/suite.inc" <(head -3 "$(dirname "$0")/../cli/openingsuite.inc"))"

# The ladder: every pairing, each player's Elo against the field from its
# pairs, as match computes it; with two players, the match's own figures.
"$cli" ladder H4:2 H3:2 --games 6 --max-moves 200 --jobs 2 >"$work/ladder.md" 2>"$work/ladder.err" ||
    fail "ladder exits with $?"
[ -s "$work/ladder.err" ] && fail "ladder wrote to stderr: $(cat "$work/ladder.err")"
"$cli" match --p1 H4:2 --p2 H3:2 --games 6 --max-moves 200 --json >"$work/pair.json"
elo=$(jq -r '.summary.first_player.elo' "$work/pair.json")
margin=$(jq -r '.summary.first_player.elo_margin95' "$work/pair.json")
expected=$(printf '| H4:2 | %+.0f ± %.0f |' "$elo" "$margin")
grep -qF -- "$expected" "$work/ladder.md" || fail "ladder row should start '$expected': $(cat "$work/ladder.md")"
grep -q '^| player | Elo | score | wins | losses | unfinished | H[34]:2 | H[34]:2 |$' "$work/ladder.md" ||
    fail "ladder header: $(cat "$work/ladder.md")"
"$cli" ladder H1 H3:2 H5:2 --games 2 --max-moves 200 >"$work/ladder3.md" || fail "ladder of three exits with $?"
[ "$(grep -c '^| H' "$work/ladder3.md")" = 3 ] || fail "ladder of three: $(cat "$work/ladder3.md")"
# Each player: two opponents, two games each.
awk -F' \\| ' '/^\| H/ { if ($4 + $5 + $6 != 4) exit 1 }' "$work/ladder3.md" || fail "ladder counts: $(cat "$work/ladder3.md")"
tail -1 "$work/ladder3.md" | grep -q '^| H1 |' || fail "H1 should be last: $(cat "$work/ladder3.md")"
"$cli" ladder H4:2 >/dev/null 2>"$work/err"
[ $? = 2 ] && grep -q 'PLAYER' "$work/err" || fail "a ladder of one player: $(cat "$work/err")"

# Progress on a terminal once the match takes longer than a second: games
# done, elapsed, the rest. The match is ended as soon as its first progress
# line is seen (the shell in the terminal writes its process id, then
# becomes the match), however long the machine takes to show it; it would
# play its 100,000 games to the end.
progress=$(timeout 600 script -qfec "echo \$\$ >'$work/match.pid'; exec '$cli' match --p1 H1 --p2 H1 --games 100000 --jobs 2 >/dev/null" /dev/null |
    stdbuf -oL tr '\r' '\n' | {
    grep -m1 -E '[0-9]+ of 100000 games done, 0:0[0-9] elapsed, about [0-9:]+ to go'
    kill "$(cat "$work/match.pid")" 2>/dev/null
})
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
--p1 H7:3 --p2 H1|bad player 'H7:3'
--p1 H4:3,ms=100 --p2 H1|only H6 takes ms=N
--p1 H6:3,ms=0 --p2 H1|ms must be a whole number from 1
--p1 H6:3,nodes=x --p2 H1|nodes must be a whole number from 1
--p1 H6:3,depth=3 --p2 H1|only H6 takes ms=N, nodes=N or an evaluation weight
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
--p1 H4 --p2 H1 --sprt 0,5,0.05|--sprt: '0,5,0.05': expected four numbers
--p1 H4 --p2 H1 --sprt 5,0,0.05,0.05|elo0 must be smaller than elo1
--p1 H4 --p2 H1 --sprt 0,5,0.05,1|alpha and beta must lie between 0 and 1
--p1 H4 --p2 H1 --first-game 0|--first-game: Value 0 not in range
--p1 H4 --p2 H1 --first-game 999999999 --games 2|the last game's number must stay below
EOF

finish

#!/usr/bin/env bash
# chinesecheckers-cli match, summary and ladder under either rule profile:
# the ends of games under the Tournament rules in every output, records that
# carry their rules, and the faults found in classic matches.
# Usage: cli_rules_match_test.sh PATH-TO-chinesecheckers-cli
set -uo pipefail
cli=${1:?usage: $0 PATH-TO-chinesecheckers-cli}
. "$(dirname "$0")/checks.sh"

# Under Tournament the random player's pieces left at home give H4:3 its
# anti-block wins, its own move limit is 240 moves, and every game ends.
"$cli" match --p1 H1 --p2 H4:2 --rules tournament --games 2 --random-opening 4 --seed 11 \
    --records "$work/t.jsonl" --csv "$work/t.csv" >"$work/t.txt" || fail "tournament match exits with $?"
grep -qF "at most 240 moves each, seed 11, Tournament rules" "$work/t.txt" || fail "summary head: $(cat "$work/t.txt")"
[ "$(grep -c '^game [12], random opening: Player [12] wins by anti-block in [0-9]* moves' "$work/t.txt")" = 2 ] ||
    fail "anti-block wins: $(cat "$work/t.txt")"
grep -qE '^H4:2 +2 +0 +0 ' "$work/t.txt" || fail "H4:2 should win both: $(cat "$work/t.txt")"
grep -qF 'Ends: 0 goals filled, 2 anti-block wins, 0 forfeits; draws: 0 equal turns' "$work/t.txt" ||
    fail "the ends are not counted: $(cat "$work/t.txt")"
jq -se 'all(.[]; .rules == "tournament" and .max_moves == 240 and .end == "anti-block")' "$work/t.jsonl" \
    >/dev/null || fail "records: $(cat "$work/t.jsonl")"
"$cli" summary "$work/t.jsonl" --json >"$work/ts.json" || fail "summary of tournament records exits with $?"
jq -e '.ends.anti_block == 2 and .players[1].wins == 2' "$work/ts.json" >/dev/null ||
    fail "summary --json: $(cat "$work/ts.json")"

# Draws are draws: the move limit ends a game without a winner, in every output.
"$cli" match --p1 H3:1 --p2 H3:1 --rules tournament --games 2 --max-moves 10 --csv "$work/d.csv" \
    --records "$work/d.jsonl" >"$work/d.txt" || fail "drawn match exits with $?"
[ "$(grep -c '^game [12], opening 1: draw by the move limit after 10 moves' "$work/d.txt")" = 2 ] ||
    fail "draws: $(cat "$work/d.txt")"
grep -qF "0 wins, 0 losses, 2 draws, score 50.0 %" "$work/d.txt" || fail "draws in the summary: $(cat "$work/d.txt")"
[ "$(cut -d, -f4 "$work/d.csv" | tail -n +2 | sort -u)" = draw ] || fail "CSV winner column: $(cat "$work/d.csv")"
"$cli" summary "$work/d.jsonl" >/dev/null || fail "summary of draws exits with $?"

# Records of different rules do not add up; records without rules are
# classic, as the records of before the profiles.
"$cli" match --p1 H3:1 --p2 H3:1 --games 2 --max-moves 10 --records "$work/c.jsonl" >/dev/null ||
    fail "classic match exits with $?"
jq -se 'all(.[]; has("rules") | not)' "$work/c.jsonl" >/dev/null || fail "classic records name rules"
"$cli" summary "$work/c.jsonl" "$work/d.jsonl" >/dev/null 2>"$work/mixed.err" &&
    fail "summary merges records of different rules"
grep -qF "records of different rules do not add up" "$work/mixed.err" || fail "mixed: $(cat "$work/mixed.err")"
jq -c '.rules = "classic"' "$work/c.jsonl" >"$work/c2.jsonl"
"$cli" summary "$work/c.jsonl" >"$work/c1.txt" && "$cli" summary "$work/c2.jsonl" >"$work/c2.txt" ||
    fail "summary of classic records exits with $?"
cmp -s "$work/c1.txt" "$work/c2.txt" || fail "rules classic, said or unsaid, differ"
jq -c '.rules = "chess"' "$work/c.jsonl" >"$work/c3.jsonl"
"$cli" summary "$work/c3.jsonl" >/dev/null 2>"$work/c3.err" && fail "summary takes unknown rules"
grep -qF "unknown \"rules\" 'chess'" "$work/c3.err" || fail "unknown rules: $(cat "$work/c3.err")"
# A record of a Tournament game whose end is not the one it says.
jq -c '.end = "repetition"' "$work/d.jsonl" >"$work/d2.jsonl"
"$cli" summary "$work/d2.jsonl" >/dev/null 2>&1 && fail "summary takes a move-limit draw recorded as a repetition"

# A classic search whose filter keeps no move passes, as in the window, and
# its records still replay (game 7 of this match met it); a pass of a
# player that had a move to make is refused. Under Tournament it plays the
# first legal move instead.
"$cli" match --p1 H5:2 --p2 H1 --games 7 --records "$work/r.jsonl" >"$work/r.txt" || fail "H5:2 match exits with $?"
grep -q 'P1 H5:2: [0-9]* moves, [0-9]* nodes, [0-9.]* ms, [1-9][0-9]* passes' "$work/r.txt" ||
    fail "H5:2 no longer passes under the classic rules: $(grep 'P1 H5:2' "$work/r.txt")"
"$cli" summary "$work/r.jsonl" >/dev/null || fail "the H5:2 match's records do not replay"
# Game 1's first and second searched moves, one of each player's, made passes.
for t in 0 1; do
    jq -c "if .game == 1 then .played[$t] = null else . end" "$work/r.jsonl" >"$work/r2.jsonl"
    "$cli" summary "$work/r2.jsonl" >/dev/null 2>"$work/r2.err" && fail "summary takes a pass of a side that would move"
    grep -qE "turn [0-9]+ is not a move of Player [12]" "$work/r2.err" || fail "a forged pass: $(cat "$work/r2.err")"
done
"$cli" match --p1 H5:2 --p2 H1 --games 7 --rules tournament >"$work/rt.txt" || fail "H5:2 tournament match exits with $?"
grep -q 'P1 H5:2: [0-9]* moves, [0-9]* nodes, [0-9.]* ms, [0-9]* passes' "$work/rt.txt" &&
    fail "H5:2 passed under Tournament: $(grep passes "$work/rt.txt")"

# A ladder of one game a pairing has no pair to give an Elo: its scores
# come from the games. Under Tournament it counts draws.
"$cli" ladder H3:1 H4:1 --games 1 --max-moves 20 --jobs 1 >"$work/l1.md" || fail "ladder of one game exits with $?"
grep -qE 'nan|- ± -' "$work/l1.md" && fail "ladder of one game: $(cat "$work/l1.md")"
grep -qE '^\| H[34]:1 \| - \| 50\.0 % \| 0 \| 0 \| 1 \|' "$work/l1.md" || fail "ladder of one game: $(cat "$work/l1.md")"
"$cli" ladder H3:1 H4:1 --games 2 --max-moves 20 --rules tournament --jobs 1 >"$work/lt.md" ||
    fail "tournament ladder exits with $?"
grep -qF "at most 20 moves each, seed 1, Tournament rules" "$work/lt.md" || fail "ladder head: $(cat "$work/lt.md")"
grep -q '^| player | Elo | score | wins | losses | draws |' "$work/lt.md" || fail "ladder header: $(cat "$work/lt.md")"

"$cli" match --p1 H4 --p2 H1 --rules chess >/dev/null 2>"$work/bad.err" && fail "match takes --rules chess"
grep -qF "'chess' is not a rule profile (classic|tournament)" "$work/bad.err" || fail "bad rules: $(cat "$work/bad.err")"

finish

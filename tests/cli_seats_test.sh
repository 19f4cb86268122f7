#!/usr/bin/env bash
# chinesecheckers-cli match and summary with more than two players, run as a
# user runs them: the seats' rotation, the places, the records replayed.
# Usage: cli_seats_test.sh PATH-TO-chinesecheckers-cli
set -uo pipefail
cli=${1:?usage: $0 PATH-TO-chinesecheckers-cli}
. "$(dirname "$0")/checks.sh"

# Three players, each in every seat once: one block of three games.
seats='H6:1,H6:2,nodes=500,H1'
"$cli" match --players 3 --seats "$seats" --games 3 --rules tournament --records "$work/r.jsonl" \
    >"$work/r.txt" 2>"$work/r.err" || fail "match exits with $?: $(cat "$work/r.err")"
[ "$(grep -cE '^game [123]: 1st player [123] \(seat [012]\), 2nd player [123] \(seat [012]\), 3rd player [123] \(seat [012]\); [0-9]+ moves, ' "$work/r.txt")" = 3 ] ||
    fail "a line of places per game: $(cat "$work/r.txt")"
grep -qE '^1 H6:1 +[0-9]+ +[0-9]+ +[0-9]+ +[0-9.]+\+/-' "$work/r.txt" || fail "no summary line for player 1: $(cat "$work/r.txt")"
jq -se '[.[] | .seats] == [["H6:1", "H6:2,nodes=500", "H1"], ["H6:2,nodes=500", "H1", "H6:1"],
        ["H1", "H6:1", "H6:2,nodes=500"]]
    and all(.[]; .player_count == 3 and .rules == "tournament" and (.places | sort) == [0, 1, 2]
        and .moves == (.played | length) and .moves <= 600)' "$work/r.jsonl" >/dev/null ||
    fail "records: seats rotate, every place named: $(cat "$work/r.jsonl")"
# The same match again plays the same games.
"$cli" match --players 3 --seats "$seats" --games 3 --rules tournament --records "$work/again.jsonl" >/dev/null ||
    fail "second run exits with $?"
[ "$(jq -c '.played' "$work/r.jsonl")" = "$(jq -c '.played' "$work/again.jsonl")" ] || fail "two runs of one match differ"

# summary replays the records into the match's own table of places.
places() { grep -E '^[0-9] H' "$1" | cut -c1-44; }
"$cli" summary "$work/r.jsonl" >"$work/s.txt" || fail "summary exits with $?"
[ -n "$(places "$work/s.txt")" ] && [ "$(places "$work/s.txt")" = "$(places "$work/r.txt")" ] ||
    fail "summary differs from the match: $(cat "$work/s.txt")"

# A record whose moves are not the game it names is refused.
jq -c 'if .game == 2 then .played[5] = [0, 1] else . end' "$work/r.jsonl" >"$work/bad.jsonl"
out=$("$cli" summary "$work/bad.jsonl" 2>&1) && fail "a changed move is accepted"
grep -q "bad.jsonl:2: move 6 is not one seat" <<<"$out" || fail "changed move: $out"
jq -c 'if .game == 1 then .places = (.places | reverse) else . end' "$work/r.jsonl" >"$work/bad.jsonl"
out=$("$cli" summary "$work/bad.jsonl" 2>&1) && fail "changed places are accepted"
grep -q "does not end as the record says" <<<"$out" || fail "changed places: $out"

# Player counts and two-player games are not mixed.
"$cli" match --players 4 --seats H6:1,H6:1,H6:1,H6:1 --games 1 --records "$work/four.jsonl" >/dev/null ||
    fail "four players exit with $?"
out=$("$cli" summary "$work/r.jsonl" "$work/four.jsonl" 2>&1) && fail "3 and 4 players are mixed"
grep -q "does not mix player counts" <<<"$out" || fail "mixed counts: $out"
"$cli" match --p1 H2:1 --p2 H2:1 --games 1 --max-moves 4 --records "$work/two.jsonl" >/dev/null
out=$("$cli" summary "$work/r.jsonl" "$work/two.jsonl" 2>&1) && fail "3 and 2 players are mixed"
grep -q "another player count" <<<"$out" || fail "two-player game among three: $out"

# --players alone seats the Expert in every seat; a seat count that does not
# match and a two-player heuristic are refused with a reason.
"$cli" match --players 3 --games 1 --records "$work/experts.jsonl" >/dev/null || fail "--players 3 exits with $?"
jq -e '.seats == ["H6:3", "H6:3", "H6:3"] and .end == "placed"' "$work/experts.jsonl" >/dev/null ||
    fail "--players 3 alone: $(cat "$work/experts.jsonl")"
for args in "--players 3 --seats H6,H6" "--players 4 --seats H6,H6,H4:2,H6" "--players 5" \
    "--players 3 --p1 H6 --seats H6,H6,H6" "--players 3 --json"; do
    # shellcheck disable=SC2086
    out=$("$cli" match $args 2>&1)
    status=$?
    [ "$status" -ne 0 ] || fail "match $args is accepted"
    [ -n "$out" ] || fail "match $args says nothing"
done
grep -q "plays two-player games only" <<<"$("$cli" match --players 4 --seats H6,H6,H4:2,H6 2>&1)" ||
    fail "H4 among four should be refused as two-player only"

# ladder --players: each player against the field, best first, its places
# adding up to its games.
out=$("$cli" ladder --players 4 --games 4 --jobs 1 H1 H6:1 2>&1) || fail "ladder --players 4 exits with $?: $out"
grep -qE '^\| H6:1 \| [0-9.]+ % ± [0-9.]+ \| [0-9.]+ ± [0-9.]+ \| [0-9]+ \| [0-9]+ \| [0-9]+ \| [0-9]+ \|$' <<<"$(sed -n 5p <<<"$out")" ||
    fail "ladder: H6:1 should lead: $out"
grep -qE '^\| H1 \| .* \| 0 \| 0 \| 0 \| 4 \|$' <<<"$out" || fail "ladder: H1 takes the last places: $out"
grep -q "plays two-player games only" <<<"$("$cli" ladder --players 3 H6 H5:1 2>&1)" ||
    fail "ladder should refuse H5 among three"

# Two players named by --seats are --p1 and --p2.
"$cli" match --players 2 --seats H4:2,H3:2 --games 2 --random-opening 3 >"$work/p.txt" || fail "--seats of two exits with $?"
"$cli" match --p1 H4:2 --p2 H3:2 --games 2 --random-opening 3 >"$work/q.txt" || fail "--p1 --p2 exits with $?"
[ "$(grep '^game' "$work/p.txt" | cut -d'|' -f1)" = "$(grep '^game' "$work/q.txt" | cut -d'|' -f1)" ] ||
    fail "--seats of two differs from --p1 --p2"
finish

#!/usr/bin/env bash
# chinesecheckers-cli match refereeing outside engines through CCP: our own
# engine (chinesecheckers-cli ccp) from the other end of the pipes, and
# small scripts that break the rules in each way a referee must judge.
# Usage: cli_referee_test.sh PATH-TO-chinesecheckers-cli
set -uo pipefail
cli=${1:?usage: $0 PATH-TO-chinesecheckers-cli}
. "$(dirname "$0")/checks.sh"

# The games of a match's text without the players' names and the times,
# which differ between runs.
games() {
    grep '^game ' "$1" | sed -E 's/[0-9.]+ ms//g; s/ P([12]) [^|]*: ([0-9]+ moves)/ P\1 \2/g'
}

# Our engine through the pipes plays the same games as the player in the
# tool, from either side of each pair: it judges positions by the
# Tournament rules, as the match does here.
"$cli" match --p1 H4:2 --p2 "ccp:'$cli' ccp --player H4:2" --rules tournament --games 2 --max-moves 120 \
    --jobs 1 --records "$work/e.jsonl" >"$work/e.txt" || fail "match with an engine exits with $?"
"$cli" match --p1 H4:2 --p2 H4:2 --rules tournament --games 2 --max-moves 120 --jobs 1 >"$work/o.txt" ||
    fail "match exits with $?"
[ "$(games "$work/e.txt")" = "$(games "$work/o.txt")" ] ||
    fail "the engine played other games: $(cat "$work/e.txt") / $(cat "$work/o.txt")"
grep -qF "P2 ccp:'$cli' ccp --player H4:2: " "$work/e.txt" || fail "the engine is not named: $(cat "$work/e.txt")"
# Its records are games like any other's.
"$cli" summary "$work/e.jsonl" >/dev/null || fail "summary of the engine's records exits with $?"

# Engines that break the rules: each loses its every game, which is recorded
# with its answer and the reason; the records replay.
engine() {
    local name=$1 go=$2
    cat >"$work/$name" <<SCRIPT
#!/bin/sh
while read -r line; do
    case "\$line" in
    ccp) echo "id name $name"; echo ccpok ;;
    isready) echo readyok ;;
    go*) $go ;;
    quit) exit 0 ;;
    esac
done
SCRIPT
    chmod +x "$work/$name"
}
engine illegal 'echo "info string a piece of my own in the way"; echo "bestmove 0-1"'
engine unreadable 'echo "bestmove e2e4"'
engine dying 'exit 3'
engine passing 'echo "bestmove (none)"'
engine silent ':'
while read -r name reason; do
    "$cli" match --p1 "ccp:$work/$name" --p2 H3:1 --rules tournament --games 2 --records "$work/$name.jsonl" \
        >"$work/$name.txt" 2>&1 || fail "$name: match exits with $?"
    grep -qE "^H3:1 +2 +0 +0 " "$work/$name.txt" || fail "$name: H3:1 should win both: $(cat "$work/$name.txt")"
    grep -qF "Ends: 0 goals filled, 0 anti-block wins, 2 forfeits" "$work/$name.txt" ||
        fail "$name: the forfeits are not counted: $(cat "$work/$name.txt")"
    jq -se --arg reason "$reason" 'length == 2 and all(.[]; .end == "forfeit" and (.forfeit | contains($reason))
        and .winner == (if .p1 == "H3:1" then 1 else 2 end))' "$work/$name.jsonl" >/dev/null ||
        fail "$name: records: $(cat "$work/$name.jsonl")"
    "$cli" summary "$work/$name.jsonl" >/dev/null || fail "$name: summary of the forfeits exits with $?"
done <<'CASES'
illegal answered a move the rules do not allow: '0-1'
unreadable answered a move that cannot be read: 'e2e4'
dying the engine ended before it answered: it ended with status 3
passing answered no move, '(none)', while it has moves
silent gave no bestmove within 5000 ms
CASES

# A record of a forfeit by a side that was not to move does not replay.
jq -c 'if .game == 1 then .winner = (3 - .winner) else . end' "$work/illegal.jsonl" >"$work/wrong.jsonl"
"$cli" summary "$work/wrong.jsonl" >/dev/null 2>"$work/wrong.err" && fail "summary takes a forfeit by the wrong side"
grep -qF "cannot forfeit this game" "$work/wrong.err" || fail "summary's error: $(cat "$work/wrong.err")"

# An engine's command must be given.
"$cli" match --p1 "ccp:" --p2 H1 >/dev/null 2>"$work/empty.err" && fail "match takes an empty engine command"
grep -qF "the engine's command is missing" "$work/empty.err" || fail "empty command: $(cat "$work/empty.err")"

finish

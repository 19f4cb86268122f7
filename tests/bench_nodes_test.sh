#!/usr/bin/env bash
# The search's results guarded by one number: the node total of the default
# 'chinesecheckers-cli bench' over its fixed positions must be the one kept in
# tests/bench_nodes. A change of search results (moves searched, pruning,
# move order) changes the total; a change that is meant to alter them
# records the new total there in the same commit.
# Usage: bench_nodes_test.sh PATH-TO-chinesecheckers-cli PATH-TO-bench_nodes
set -u
cli=$1 recorded=$(cat "$2")
out=$("$cli" bench) || { echo "FAIL: bench exits with $?"; exit 1; }
total=$(tail -1 <<<"$out" | sed -n 's/^nodes searched: \([0-9]*\)$/\1/p')
if [ "$total" != "$recorded" ]; then
    echo "$out"
    echo "FAIL: bench searched '$total' nodes, tests/bench_nodes records $recorded"
    exit 1
fi
echo "bench node total $total as recorded"

#!/usr/bin/env bash
# The searches' results guarded by one number each: the node total of the
# default 'chinesecheckers-cli bench' over its fixed positions must be the one
# kept in tests/bench_nodes, and that of 'bench --player H6:6' (the Expert)
# the one in tests/bench_nodes_expert. A change of search results (moves
# searched, pruning, move order, evaluation) changes the total; a change that
# is meant to alter them records the new total there in the same commit.
# Usage: bench_nodes_test.sh PATH-TO-chinesecheckers-cli PATH-TO-bench_nodes PATH-TO-bench_nodes_expert
set -u
cli=$1
failed=0
check() {
    local file=$1 recorded out total
    recorded=$(cat "$file")
    shift
    out=$("$cli" bench "$@") || { echo "FAIL: bench $* exits with $?"; failed=1; return; }
    total=$(tail -1 <<<"$out" | sed -n 's/^nodes searched: \([0-9]*\)$/\1/p')
    if [ "$total" != "$recorded" ]; then
        echo "$out"
        echo "FAIL: bench $* searched '$total' nodes, $(basename "$file") records $recorded"
        failed=1
        return
    fi
    echo "bench $* node total $total as recorded"
}
check "$2"
check "$3" --player H6:6
exit $failed

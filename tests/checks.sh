# What the shell tests share; each sources it after reading its arguments.
# $work is a scratch folder removed on exit; fail records a failed check and
# goes on, so that one run names every fault; finish ends the test with the
# verdict. The programs' help is written for COLUMNS, when set: the tests
# read it at the width it has when not on a terminal, 80 columns, unless
# they say otherwise.
unset COLUMNS
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0

fail() {
    echo "FAIL: $*"
    failures=$((failures + 1))
}

finish() {
    if [ "$failures" -ne 0 ]; then
        echo "$failures check(s) failed"
        exit 1
    fi
    echo "all checks passed"
    exit 0
}

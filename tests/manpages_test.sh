#!/usr/bin/env bash
# The build leaves a man page in section 6 for each program, made from its
# --help and carrying the project's version, that man reads without warnings.
# Usage: manpages_test.sh VERSION PAGE.6.gz...
set -u

version=$1
shift
. "$(dirname "$0")/checks.sh"
warnings=$work/warnings

for page in "$@"; do
    name=$(basename "$page" .6.gz)
    [ -s "$page" ] || { fail "$page is missing"; continue; }
    header=$(zcat "$page" | grep '^\.TH ')
    case $header in
    ".TH ${name^^} \"6\" "*"\"$name $version\" \"Games\""*) ;;
    *) fail "$name: header '$header'" ;;
    esac
    text=$(zcat "$page" | LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings -l - 2>"$warnings")
    [ -s "$warnings" ] && fail "$name: man warns: $(cat "$warnings")"
    grep -q -- '--help' <<<"$text" || fail "$name: the page does not mention --help"
done

finish

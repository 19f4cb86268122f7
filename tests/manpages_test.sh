#!/usr/bin/env bash
# The build leaves a man page in section 6 for each program, carrying the
# project's version, that man reads without warnings, and that names the
# other program's page. The tool's page has a synopsis, every command with
# every option its --help lists, the exit statuses and examples.
# Usage: manpages_test.sh VERSION PATH-TO-chinesecheckers-cli PAGE.6.gz...
set -u

version=$1 cli=$2
shift 2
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
    # Each program's page names the other's.
    case $name in
    chinesecheckers) other=chinesecheckers-cli ;;
    *) other=chinesecheckers ;;
    esac
    sed -n '/^SEE ALSO$/,/^[A-Z]/p' <<<"$text" | grep -q "$other(6)" ||
        fail "$name: SEE ALSO does not name $other(6): $(sed -n '/^SEE ALSO$/,$p' <<<"$text")"
    [ "$name" = chinesecheckers-cli ] || continue
    for section in NAME SYNOPSIS DESCRIPTION COMMANDS "EXIT STATUS" EXAMPLES; do
        grep -qx "$section" <<<"$text" || fail "$name: no section $section"
    done
    # The commands, as the tool's --help lists them, each with its options.
    commands=$("$cli" --help | sed -n '/^Subcommands:/,/^$/s/^  \([a-z]\+\) .*/\1/p')
    [ -n "$commands" ] || fail "$name: no commands in the tool's --help"
    for command in $commands; do
        grep -qE "^ *chinesecheckers-cli $command( |$)" <<<"$text" || fail "$name: no synopsis of $command"
        grep -qx "   $command" <<<"$text" || fail "$name: no part on $command"
        part=$(sed -n "/^   $command\$/,/^   [a-z]/p" <<<"$text")
        for option in $("$cli" "$command" --help | sed -n '/^Options:/,/^$/p' | grep -oE -- '(^| |,)--?[a-z0-9-]+' | tr -d ' ,'); do
            grep -qE -- "(^|[ ,])$option( |,|$)" <<<"$part" || fail "$name: $command's $option is not in its part"
        done
    done
    # The same words as in --help, from the same text.
    [ "$(zcat "$page" | sed -n '/^\.SH "EXIT STATUS"/,/^\.SH/p' | sed '1d;$d')" = "$("$cli" --help | tail -n 2)" ] ||
        fail "$name: the exit statuses differ from --help's"
done

finish

#!/usr/bin/env bash
# The tool's help speaks the locale's language, chosen as the game chooses
# its own: English under C, POSIX and English locales is the same text byte
# for byte; German, French, Spanish, Japanese and Chinese translate every
# help, and keep the option names, the examples and the exit statuses'
# numbers. What programs read (results, summaries) and what goes wrong
# (error messages) stays in English and in the C locale's number format,
# also where the system has the language's locale.
# Usage: cli_help_languages_test.sh PATH-TO-chinesecheckers-cli
set -u
cli=$1
. "$(dirname "$0")/checks.sh"

commands=("" best match summary openings ladder bench ccp)
# Each help, to check its layout.
mkdir "$work/layouts"

# help LOCALE-VARIABLES... -- COMMAND: the help of COMMAND (empty: the tool's)
# under exactly those locale variables.
help() {
    local variables=()
    while [ "$1" != -- ]; do
        variables+=("$1")
        shift
    done
    shift
    # shellcheck disable=SC2086 # an empty command is no argument
    env -u LANGUAGE -u LC_ALL -u LC_MESSAGES -u LANG "${variables[@]}" "$cli" $1 --help 2>"$work/err"
}

for command in "${commands[@]}"; do
    name=${command:-the tool}
    help LC_ALL=C -- "$command" >"$work/english" || fail "$name --help under C: status $?"
    grep -q '^usage: chinesecheckers-cli' "$work/english" || fail "$name --help under C: no English usage line"

    # English, byte for byte, whichever variable names it.
    for variables in "LANG=C" "LANG=C.UTF-8" "LANG=POSIX" "LANG=en_GB.UTF-8" "LC_MESSAGES=en_US.UTF-8" \
        "LANG=en_GB.UTF-8 LANGUAGE=en" "LC_ALL=C LANGUAGE=fr:de" "LANG=ko_KR.UTF-8" ""; do
        # shellcheck disable=SC2086 # the variables are split on purpose
        help $variables -- "$command" >"$work/out"
        cmp -s "$work/out" "$work/english" || fail "$name --help under '$variables' is not the English help"
        [ -s "$work/err" ] && fail "$name --help under '$variables' wrote to stderr: $(cat "$work/err")"
    done

    cp "$work/english" "$work/layouts/$name --help under C"

    options=$(grep -oE -- '(^| |,)--[a-z0-9-]+' "$work/english" | tr -d ' ,' | sort -u)
    while IFS='|' read -r variables usage options_heading statuses; do
        # shellcheck disable=SC2086
        help $variables -- "$command" >"$work/out" || fail "$name --help under $variables: status $?"
        [ -s "$work/err" ] && fail "$name --help under $variables wrote to stderr: $(cat "$work/err")"
        cmp -s "$work/out" "$work/english" && fail "$name --help under $variables is in English"
        grep -q "^$usage chinesecheckers-cli" "$work/out" ||
            fail "$name --help under $variables: usage line '$(grep chinesecheckers-cli "$work/out" | head -n1)'"
        grep -qx "$options_heading" "$work/out" || fail "$name --help under $variables: no heading '$options_heading'"
        grep -qF -e "$statuses" "$work/out" || fail "$name --help under $variables: no '$statuses'"
        # Every English line is translated, apart from what stays as written:
        # lines of commands, output, notation and option names alone (also a
        # line of the Expert's words alone, such as ,lag=N, or of players or
        # numbers alone, such as H5:4,nosort where a description breaks), and
        # the lines of an engine's conversation (> to it, < from it).
        grep -vxE '|Options:|.*(chinesecheckers-cli [a-z]|FROM TO|game over|Movegen overflow|248 214|Examples|H<heuristic>|  echo ).*|[ -]*--[a-z0-9-]+.*|  -h,--help.*|  (,[a-z]+=N ?)+| *([^ ]*[0-9:,=][^ ]* *)+|  [<>] .*' \
            "$work/english" | while IFS= read -r line; do
            grep -qxF -e "$line" "$work/out" && echo "$line"
        done >"$work/untranslated"
        [ -s "$work/untranslated" ] &&
            fail "$name --help under $variables keeps English lines: $(head -n3 "$work/untranslated")"
        # Its layout is checked below, with all the others.
        cp "$work/out" "$work/layouts/$name --help under $variables"
        # The options' lines name the same options in the same order
        # (what an option needs and excludes too, also where the list goes
        # on to a line of its own).
        [ "$(grep -E '^ {2}(  )?-' "$work/out" | grep -oE -- '--[a-z0-9-]+')" = \
            "$(grep -E '^ {2}(  )?-' "$work/english" | grep -oE -- '--[a-z0-9-]+')" ] ||
            fail "$name --help under $variables: the options' lines differ: $(grep -E '^  -' "$work/out" | head -n3)"
        # The option names are the same words.
        [ "$(grep -oE -- '(^| |,)--[a-z0-9-]+' "$work/out" | tr -d ' ,' | sort -u)" = "$options" ] ||
            fail "$name --help under $variables names other options than the English help"
    done <<'LANGUAGES'
LANG=de_DE.UTF-8|Aufruf:|Optionen:|Rückgabewert: 0 erledigt
LANG=fr_FR.UTF-8|utilisation:|Options:|Code de sortie : 0 terminé
LC_MESSAGES=es_ES.UTF-8|uso:|Opciones:|Estado de salida: 0 hecho
LANG=ja_JP.UTF-8|使い方:|オプション:|終了ステータス: 0 完了
LANG=zh_CN.UTF-8|用法:|选项:|退出状态：0 完成
LANG=zh_HK.UTF-8|用法:|選項:|結束狀態：0 完成
LANG=en_US.UTF-8 LANGUAGE=de|Aufruf:|Optionen:|Rückgabewert: 0 erledigt
LANGUAGES
done

# Fitted to 80 columns when not on a terminal, by the columns a wide
# character takes, descriptions lined up.
python3 "$(dirname "$0")/helplayout.py" 80 "$work/layouts"/* >"$work/layout"
[ -s "$work/layout" ] && fail "$(sed "s|^$work/layouts/||" "$work/layout" | head -n3)"

# Fitted to the terminal's width: COLUMNS, else the width of the terminal
# the help goes to (here a pseudo-terminal of that width), in every language.
# variables | command | COLUMNS or "terminal N"
while IFS='|' read -r variables command width; do
    name="'${command:-the tool} --help' under $variables at $width"
    if [ "${width% *}" = terminal ]; then
        width=${width#* }
        # shellcheck disable=SC2086 # the variables are split on purpose
        env -u LANGUAGE -u LC_ALL -u LC_MESSAGES -u LANG -u COLUMNS $variables \
            script -qec "stty cols $width; exec '$cli' $command --help" /dev/null </dev/null | tr -d '\r' >"$work/out"
    else
        # shellcheck disable=SC2086
        env -u LANGUAGE -u LC_ALL -u LC_MESSAGES -u LANG COLUMNS="$width" $variables "$cli" $command --help >"$work/out"
    fi
    grep -q chinesecheckers-cli "$work/out" || fail "$name: no help: $(head -n3 "$work/out")"
    python3 "$(dirname "$0")/helplayout.py" "$width" "$work/out" >"$work/layout"
    [ -s "$work/layout" ] && fail "$name: $(head -n3 "$work/layout")"
done <<'WIDTHS'
LANG=C.UTF-8|match|50
LANG=ja_JP.UTF-8|match|50
LANG=zh_TW.UTF-8|best|41
LANG=zh_CN.UTF-8||64
LANG=de_DE.UTF-8|ladder|terminal 60
LANG=fr_FR.UTF-8|summary|terminal 44
LANG=C.UTF-8|bench|terminal 120
LANG=es_ES.UTF-8|openings|200
WIDTHS
# A wider terminal keeps the texts written to 80 columns as written, and
# gives the options' descriptions the room.
env -u LANGUAGE -u LC_ALL -u LC_MESSAGES -u LANG COLUMNS=200 "$cli" match --help >"$work/out"
grep -qx '  --jobs J in \[1 - 1024\]      play J games at a time, on J threads (default: the number of processors); the output is the same, in the same order, apart from the times' "$work/out" ||
    fail "match --help at 200 columns: $(grep -e --jobs "$work/out")"
grep -qx 'Plays games between two computer players, in pairs: each pair starts twice' "$work/out" ||
    fail "match --help at 200 columns refills its text"

# The commands' examples, as written in the translated help, still run.
initial=$(help LANG=ja_JP.UTF-8 -- best | sed -n "s/^  echo 'o \([^']*\)'.*/\1/p")
[ ${#initial} -eq 289 ] || fail "no initial position in the Japanese best --help: '$initial'"

# A system that has the German locale: the tool's output and its errors are
# those of the C locale, in English, with a decimal point.
locales=$work/locales
mkdir -p "$locales"
localedef -i de_DE -f UTF-8 "$locales/de_DE.UTF-8" >"$work/log" 2>&1 || fail "localedef: $(cat "$work/log")"
german=(env -u LANGUAGE -u LC_ALL -u LC_MESSAGES LOCPATH="$locales" LANG=de_DE.UTF-8)
[ "$("${german[@]}" /usr/bin/printf '%.1f' 0.5 2>&1)" = "0,5" ] || fail "the German locale was not made"
"${german[@]}" "$cli" --help | grep -q '^Aufruf:' || fail "no German help where the German locale exists"
# run INPUT ARGUMENTS...: the tool under C and under German, each reading
# INPUT.
run() {
    local input=$1
    shift
    env -u LANGUAGE -u LC_ALL -u LC_MESSAGES -u LANG LC_ALL=C "$cli" "$@" <"$input" >"$work/c.out" 2>"$work/c.err"
    echo $? >"$work/c.status"
    "${german[@]}" "$cli" "$@" <"$input" >"$work/de.out" 2>"$work/de.err"
    echo $? >"$work/de.status"
}
# A match's output less its timings, which vary between runs.
untimed() {
    sed -E 's/[0-9]+\.[0-9]+ ms//g; s/ +[0-9.]+ +[0-9.]+$//' "$1"
}
echo "o $initial" >"$work/position"
run "$work/position" best --player H4:3
[ "$(cut -d' ' -f1-3 "$work/de.out")" = "248 214 810" ] || fail "best under German: '$(cat "$work/de.out")'"
run /dev/null match --p1 H2:1 --p2 H3:1 --max-moves 40 --games 2 --jobs 1
[ "$(untimed "$work/de.out")" = "$(untimed "$work/c.out")" ] ||
    fail "match under German differs: $(diff <(untimed "$work/c.out") <(untimed "$work/de.out"))"
grep -q 'score 50\.0 %' "$work/de.out" || fail "match under German: no 'score 50.0 %': $(cat "$work/de.out")"
grep -qE '^H2:1 +0 +0 +2 +- +34\.2 ' "$work/de.out" || fail "match under German: no 'H2:1 ... 34.2': $(cat "$work/de.out")"
for arguments in "best --heuristic 3 --plies 9" "bench --player H1" "match --p1 H4:3" "bogus"; do
    # shellcheck disable=SC2086 # the arguments are split on purpose
    run /dev/null $arguments
    [ "$(cat "$work/de.status")" = 2 ] || fail "$arguments under German: status $(cat "$work/de.status")"
    cmp -s "$work/de.err" "$work/c.err" ||
        fail "$arguments under German says '$(cat "$work/de.err")', not '$(cat "$work/c.err")'"
done
# A failed write is reported with the C library's English reason.
"${german[@]}" "$cli" --help >/dev/full 2>"$work/err"
status=$?
[ "$status" = 1 ] || fail "--help >/dev/full under German: status $status"
[ "$(cat "$work/err")" = "chinesecheckers-cli: cannot write standard output: No space left on device" ] ||
    fail "--help >/dev/full under German said '$(cat "$work/err")'"

finish

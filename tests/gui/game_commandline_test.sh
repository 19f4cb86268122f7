#!/usr/bin/env bash
# The game's command line as a user meets it: --help and --version answer
# without a display, and a failed write of them is status 1; anything else it
# does not know is a one-line error with status 2, before any window would
# open; a window system that cannot be reached is said plainly, status 1.
# Usage: game_commandline_test.sh PATH-TO-chinesecheckers VERSION
set -u

game=$1
version=$2
. "$(dirname "$0")/../checks.sh"

# No display of any kind: a window would fail to open.
run() {
    env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$game" "$@" >"$work/out" 2>"$work/err"
}

for option in --help -h --help-all; do
    run "$option"
    status=$?
    [ "$status" -eq 0 ] || fail "$option: status $status: $(cat "$work/err")"
    [ -s "$work/err" ] && fail "$option wrote to standard error: $(cat "$work/err")"
    grep -q '^Usage: chinesecheckers \[options\]' "$work/out" || fail "$option: no usage line"
    for text in --version -platform -style Ctrl+Z index.htm; do
        grep -q -e "$text" "$work/out" || fail "$option does not mention $text"
    done
done

# The keyboard's keys are told; the locale's language is spoken, English
# under C and English locales.
grep -q 'arrow keys' "$work/out" || fail "--help does not tell the arrow keys"
LC_ALL=C run --help
cp "$work/out" "$work/english"
for locale in C.UTF-8 en_GB.UTF-8 POSIX; do
    LC_ALL=$locale run --help
    cmp -s "$work/out" "$work/english" || fail "--help under $locale is not the English one"
done
while IFS='|' read -r locale usage; do
    LC_ALL= LANGUAGE= LANG=$locale run --help
    grep -q "^$usage *chinesecheckers" "$work/out" || fail "--help under $locale: $(head -n1 "$work/out")"
done <<'LOCALES'
de_DE.UTF-8|Aufruf:
fr_FR.UTF-8|Utilisation :
ja_JP.UTF-8|使い方:
zh_CN.UTF-8|用法：
LOCALES

# Fitted to the terminal's width (COLUMNS, else the terminal's), the
# descriptions lined up by the columns the characters take, every text in
# the locale's language, Qt's options' too.
# locale | COLUMNS or "terminal N" | a text of the help option's line
while IFS='|' read -r locale width helptext; do
    name="--help under $locale at $width"
    if [ "${width% *}" = terminal ]; then
        width=${width#* }
        env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM -u LANGUAGE -u LC_MESSAGES LC_ALL= LANG="$locale" \
            script -qec "stty cols $width; exec '$game' --help" /dev/null </dev/null | tr -d '\r' >"$work/out"
    else
        env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM -u LANGUAGE -u LC_MESSAGES LC_ALL= LANG="$locale" \
            COLUMNS="$width" "$game" --help >"$work/out"
    fi
    python3 "$(dirname "$0")/../helplayout.py" "$width" "$work/out" >"$work/layout"
    [ -s "$work/layout" ] && fail "$name: $(head -n3 "$work/layout")"
    grep -qE -e "^  -h, --help .*$helptext" -e "^ {6,}$helptext" "$work/out" ||
        fail "$name: the help option's line lacks '$helptext': $(grep -A1 -e '--help' "$work/out")"
    [ "$locale" = C.UTF-8 ] || ! grep -q 'Displays' "$work/out" || fail "$name: Qt's texts in English"
done <<'WIDTHS'
C.UTF-8|80|Displays help on commandline options.
ja_JP.UTF-8|80|コマンドラインオプションのヘルプを表示します。
zh_CN.UTF-8|60|显示命令行选项的帮助。
zh_TW.UTF-8|terminal 72|顯示命令列選項的說明。
de_DE.UTF-8|terminal 50|Zeigt die Hilfe
fr_FR.UTF-8|45|Affiche
es_ES.UTF-8|120|Muestra la ayuda sobre las opciones de la línea de órdenes.
WIDTHS

for option in --version -v; do
    run "$option"
    status=$?
    [ "$status" -eq 0 ] || fail "$option: status $status"
    [ "$(cat "$work/out")" = "chinesecheckers $version" ] || fail "$option printed '$(cat "$work/out")'"
done

while IFS='|' read -r name arguments message; do
    # shellcheck disable=SC2086 # the arguments are split on purpose
    run $arguments
    status=$?
    [ "$status" -eq 2 ] || fail "$name: status $status"
    [ -s "$work/out" ] && fail "$name wrote to standard output"
    [ "$(wc -l <"$work/err")" -eq 1 ] || fail "$name: not one line: $(cat "$work/err")"
    grep -q -e "$message" "$work/err" || fail "$name: '$(cat "$work/err")' lacks '$message'"
done <<'CASES'
unknown long option|--bogus|Unknown option 'bogus'
unknown short option|-x|Unknown option 'x'
Qt option without its value|-platform|Missing value after '-platform'
an argument|game.sav|unexpected argument 'game.sav'
CASES

# Help that cannot be written: said, status 1.
while IFS='|' read -r option output message; do
    case $output in
    closed) env -u DISPLAY "$game" "$option" >&- 2>"$work/err" ;;
    *) env -u DISPLAY "$game" "$option" >"$output" 2>"$work/err" ;;
    esac
    status=$?
    [ "$status" -eq 1 ] || fail "$option >$output: status $status"
    [ "$(cat "$work/err")" = "chinesecheckers: cannot write standard output: $message" ] ||
        fail "$option >$output: said '$(cat "$work/err")'"
done <<'CASES'
--help|/dev/full|No space left on device
--help|closed|Bad file descriptor
--version|/dev/full|No space left on device
--version|closed|Bad file descriptor
CASES

# No window system to be had: what is missing, status 1, not Qt's abort.
# A display number no X server here has taken.
free=2047
while [ -e /tmp/.X$free-lock ] || [ -e /tmp/.X11-unix/X$free ]; do free=$((free + 1)); done
while IFS='|' read -r name variables arguments message; do
    variables=${variables//FREE/$free} message=${message//FREE/$free}
    # shellcheck disable=SC2086 # the words are split on purpose
    env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM $variables "$game" $arguments >"$work/out" 2>"$work/err"
    status=$?
    [ "$status" -eq 1 ] || fail "$name: status $status: $(cat "$work/err")"
    grep -qF -e "$message" "$work/err" || fail "$name: '$(cat "$work/err")' lacks '$message'"
done <<'CASES'
no display|LC_ALL=C.UTF-8||chinesecheckers: cannot open a window: could not connect to display
no display, the hint|LC_ALL=C.UTF-8||DISPLAY is not set; xvfb-run runs the game on a virtual display
display that is not there|DISPLAY=:FREE||chinesecheckers: cannot open a window: could not connect to display :FREE
unknown platform|QT_QPA_PLATFORM=offscreen|-platform garbage|cannot open a window: Could not find the Qt platform plugin "garbage"
unknown platform, the known ones|QT_QPA_PLATFORM=offscreen|-platform garbage|the window systems here: minimal
unknown platform in the environment|QT_QPA_PLATFORM=garbage||Could not find the Qt platform plugin "garbage"
CASES

# The same messages in the locale's language; the reasons Qt and the C
# library give stay as they give them.
while IFS='|' read -r name variables arguments output message; do
    variables=${variables//FREE/$free} message=${message//FREE/$free}
    # shellcheck disable=SC2086 # the words are split on purpose
    case $output in
    full) env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM -u LANGUAGE -u LC_ALL -u LC_MESSAGES $variables \
        "$game" $arguments >/dev/full 2>"$work/err" ;;
    *) env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM -u LANGUAGE -u LC_ALL -u LC_MESSAGES $variables \
        "$game" $arguments >"$work/out" 2>"$work/err" ;;
    esac
    status=$?
    [ "$status" -eq 1 ] || fail "$name: status $status: $(cat "$work/err")"
    grep -qF -e "$message" "$work/err" || fail "$name: '$(cat "$work/err")' lacks '$message'"
done <<'CASES'
German, no display|LANG=de_DE.UTF-8|||chinesecheckers: Fenster kann nicht geöffnet werden: could not connect to display
German, the hint|LANG=de_DE.UTF-8|||chinesecheckers: DISPLAY ist nicht gesetzt; xvfb-run startet das Spiel auf einem virtuellen Display
Traditional Chinese, a display not there|LANG=zh_TW.UTF-8 DISPLAY=:FREE|||chinesecheckers：無法開啟視窗：could not connect to display :FREE
French, unknown platform|LANG=fr_FR.UTF-8 QT_QPA_PLATFORM=offscreen|-platform garbage||chinesecheckers : les systèmes de fenêtres disponibles ici : minimal
Japanese, help to a full disk|LANG=ja_JP.UTF-8|--help|full|chinesecheckers: 標準出力に書き込めません: No space left on device
Spanish, version to a full disk|LANG=es_ES.UTF-8|--version|full|chinesecheckers: no se puede escribir en la salida estándar: No space left on device
Simplified Chinese, no display|LC_MESSAGES=zh_CN.UTF-8|||chinesecheckers：无法打开窗口：could not connect to display
CASES

finish

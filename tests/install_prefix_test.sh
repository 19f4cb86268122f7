#!/usr/bin/env bash
# Builds configured for unusual install prefixes: the desktop entry passes
# desktop-file-validate and its Exec and Path, read as the desktop reads
# them, name the configured folders exactly (a space or a % in the prefix
# splits no argument and makes no field code); a build for /usr puts the
# programs in /usr/games, as the Debian package wants them, and cpack
# refuses to pack a build for any other prefix.
# Usage: install_prefix_test.sh SOURCE-DIR APPID
set -u
source=$1 appid=$2
. "$(dirname "$0")/checks.sh"

# configure PREFIX: a build folder configured (not built) for PREFIX.
configure() {
    local dir
    dir=$(mktemp -d "$work/build.XXXX")
    cmake -S "$source" -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX="$1" \
        -DBUILD_TESTING=OFF -DCC_BENCH=OFF >"$dir.log" 2>&1 || fail "configure for '$1': $(tail -5 "$dir.log")"
    printf '%s' "$dir"
}

# The desktop entry's Exec and Path as a desktop reads them: string escapes
# first, then Exec's quoting, then its field codes (%% a lone %).
readentry() {
    python3 - "$1" <<'PY'
import sys
def unstring(v):
    out, i = "", 0
    while i < len(v):
        if v[i] == "\\" and i + 1 < len(v):
            out += {"s": " ", "n": "\n", "t": "\t", "r": "\r", "\\": "\\"}.get(v[i + 1], "\\" + v[i + 1])
            i += 2
        else:
            out += v[i]
            i += 1
    return out
def arguments(v):
    args, cur, quoted, started, i = [], "", False, False, 0
    while i < len(v):
        c = v[i]
        if quoted:
            if c == "\\" and i + 1 < len(v) and v[i + 1] in '"`$\\':
                cur += v[i + 1]; i += 1
            elif c == '"':
                quoted = False
            else:
                cur += c
        elif c == '"':
            quoted = started = True
        elif c == " ":
            if started:
                args.append(cur)
            cur, started = "", False
        else:
            cur += c; started = True
        i += 1
    if quoted:
        sys.exit("Exec has an unclosed quote")
    if started:
        args.append(cur)
    for a in args:
        if "%" in a.replace("%%", ""):
            sys.exit("Exec holds a field code: " + a)
    return [a.replace("%%", "%") for a in args]
keys = dict(l.rstrip("\n").split("=", 1) for l in open(sys.argv[1]) if "=" in l and not l.startswith("#"))
print("Exec:" + "|".join(arguments(unstring(keys["Exec"]))))
print("Path:" + unstring(keys["Path"]))
PY
}

for prefix in '/opt/my games %f' '/opt/q"u`o$t (x) ~y &z' '/opt/plain'; do
    build=$(configure "$prefix")
    entry=$build/ui/$appid.desktop
    [ -s "$entry" ] || { fail "'$prefix': no desktop entry"; continue; }
    out=$(desktop-file-validate "$entry" 2>&1) || fail "'$prefix': desktop-file-validate: $out"
    [ -z "$out" ] || fail "'$prefix': desktop-file-validate has remarks: $out"
    read=$(readentry "$entry" 2>&1)
    expected="Exec:$prefix/bin/chinesecheckers
Path:$prefix/share/chinesecheckers"
    [ "$read" = "$expected" ] || fail "'$prefix': the entry reads as '$read', expected '$expected' ($(grep -E '^(Exec|Path)=' "$entry"))"
    # cpack runs this before it packs.
    out=$(cmake -P "$build/checkprefix.cmake" 2>&1) && fail "'$prefix': cpack would pack it"
    grep -q 'the package is made from a build for /usr' <<<"$out" || fail "'$prefix': cpack says '$out'"
    rm -rf "$build"
done

# For /usr: the programs in /usr/games, wherever they are installed from.
build=$(configure /usr)
grep -qx 'Exec=/usr/games/chinesecheckers' "$build/ui/$appid.desktop" ||
    fail "/usr: $(grep '^Exec=' "$build/ui/$appid.desktop")"
out=$(cmake -P "$build/checkprefix.cmake" 2>&1) || fail "/usr: cpack would refuse it: $out"
for dir in ui cli; do
    grep -qF '"${CMAKE_INSTALL_PREFIX}/games"' "$build/$dir/cmake_install.cmake" ||
        fail "/usr: $dir installs its program elsewhere than /usr/games"
done
rm -rf "$build"

finish

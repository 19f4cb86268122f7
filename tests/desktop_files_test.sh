#!/usr/bin/env bash
# The files the desktop reads: the desktop entry passes desktop-file-validate,
# the AppStream metainfo passes appstreamcli validate --no-net, both carry the
# one application id, and the newest release is the project's version, as in
# the package's changelog.
# Usage: desktop_files_test.sh APPID VERSION DESKTOP-ENTRY METAINFO CHANGELOG ICON-SVG
set -u

appid=$1 version=$2 entry=$3 metainfo=$4 changelog=$5 icon=$6
. "$(dirname "$0")/checks.sh"

out=$(desktop-file-validate "$entry" 2>&1) || fail "desktop-file-validate: $out"
[ -z "$out" ] || fail "desktop-file-validate has remarks: $out"
out=$(appstreamcli validate --no-net --no-color "$metainfo" 2>&1) || fail "appstreamcli validate: $out"

[ "$(basename "$entry")" = "$appid.desktop" ] || fail "desktop entry named $(basename "$entry")"
[ "$(basename "$metainfo")" = "$appid.metainfo.xml" ] || fail "metainfo named $(basename "$metainfo")"
grep -qx "Icon=$appid" "$entry" || fail "the entry's icon is not $appid"
grep -q "<id>$appid</id>" "$metainfo" || fail "the metainfo's id is not $appid"
grep -q "<launchable type=\"desktop-id\">$appid.desktop</launchable>" "$metainfo" ||
    fail "the metainfo does not launch $appid.desktop"
grep -q "<icon type=\"stock\">$appid</icon>" "$metainfo" || fail "the metainfo's icon is not $appid"

# The game's languages: the entry's name, generic name and comment, and the
# metainfo's name, summary and every paragraph of the description.
paragraphs=$(grep -c '^    <p>$' "$metainfo")
for lang in zh_CN zh_TW ja de fr es; do
    for key in Name GenericName Comment Keywords; do
        grep -q "^$key\[$lang\]=." "$entry" || fail "the entry has no $key[$lang]"
    done
    for element in name summary; do
        grep -q "<$element xml:lang=\"$lang\">[^<]" "$metainfo" || fail "the metainfo has no $element in $lang"
    done
    [ "$(grep -c "^    <p xml:lang=\"$lang\">" "$metainfo")" -eq "$paragraphs" ] ||
        fail "the metainfo's description is not all in $lang"
done

# Releases are listed newest first.
newest=$(grep -o '<release version="[^"]*"' "$metainfo" | head -n1 | cut -d'"' -f2)
[ "$newest" = "$version" ] || fail "newest release in the metainfo is '$newest', the project is $version"
head -n1 "$changelog" | grep -q "^chinesecheckers ($version-[0-9]*) " ||
    fail "the changelog starts with '$(head -n1 "$changelog")', not version $version"

# The icon drawing is square, as the theme's scalable icons must be.
grep -q '<svg [^>]*width="64" height="64" viewBox="0 0 64 64"' "$icon" || fail "the icon drawing is not 64 by 64"

finish

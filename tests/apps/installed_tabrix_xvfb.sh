#!/usr/bin/env bash
# Installs the build into a temporary prefix, as `cmake --install` does for a user, and logs in
# to the installed tabrix under Xvfb with a fresh drive: the installed program must find its
# install tree from its own location. Usage: installed_tabrix_xvfb.sh BUILD_DIR LOGIN_SCRIPT
set -euo pipefail
build=$1
login=$2
prefix=$(mktemp -d)
trap 'rm -rf "$prefix"' EXIT
cmake --install "$build" --prefix "$prefix" --strip >/dev/null
for f in bin/tabrix bin/webrova bin/tabrix-cli share/vorn/drive/VORN/Bolk82/BOlk82.txt \
         share/applications/tabrix.desktop share/icons/hicolor/scalable/apps/tabrix.svg \
         share/icons/hicolor/48x48/apps/webrova.png share/man/man1/tabrix-cli.1.gz \
         share/bash-completion/completions/tabrix-cli; do
    [ -e "$prefix/$f" ] || { echo "not installed: $f" >&2; exit 1; }
done
# A drive path compiled in would name one of the two drives of the source and build trees. The
# paths are matched as fixed strings: a checkout path may be short or hold regex characters.
source_tree=$(cd "$(dirname "$0")/../.." && pwd)
for drive in "$source_tree/data/drive" "$(cd "$build" && pwd)/share/vorn"; do
    if grep -qF -- "$drive" "$prefix/bin/tabrix"; then
        echo "the installed tabrix names $drive:" >&2
        strings -a "$prefix/bin/tabrix" | grep -F -- "$drive" | head -3 >&2
        exit 1
    fi
done
# What a packager and a desktop need: hardened binaries without the compiler's notes, the
# native file's type opened by tabrix, valid software-centre entries.
for program in tabrix webrova tabrix-cli; do
    readelf -d "$prefix/bin/$program" | grep -q 'BIND_NOW' ||
        { echo "$program is not linked with -z now" >&2; exit 1; }
    if readelf -S "$prefix/bin/$program" | grep -qw '\.comment'; then
        echo "$program keeps its .comment section" >&2
        exit 1
    fi
done
grep -qx 'Exec=tabrix %f' "$prefix/share/applications/tabrix.desktop" ||
    { echo "tabrix.desktop passes no file" >&2; exit 1; }
grep -q '^MimeType=application/x-tabrix-database;' "$prefix/share/applications/tabrix.desktop" ||
    { echo "tabrix.desktop opens no tabrix database" >&2; exit 1; }
grep -q 'type="application/x-tabrix-database"' "$prefix/share/mime/packages/tabrix.xml" ||
    { echo "the tabrix database type is not installed" >&2; exit 1; }
if grep -q 'WebBrowser' "$prefix/share/applications/webrova.desktop"; then
    echo "webrova.desktop claims to be a web browser" >&2
    exit 1
fi
for id in example.vorn.tabrix example.vorn.webrova; do
    metainfo="$prefix/share/metainfo/$id.metainfo.xml"
    [ -e "$metainfo" ] || { echo "not installed: $metainfo" >&2; exit 1; }
    if command -v appstreamcli >/dev/null; then
        appstreamcli validate --no-net --pedantic "$metainfo" >/dev/null
    fi
done
"$login" "$prefix/bin/tabrix" -

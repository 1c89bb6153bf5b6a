#!/bin/sh
# install-test.sh BUILD SOURCE DEMO_DISC: installs the built project into a temporary prefix,
# checks what lies there and validates the desktop files, then copies the prefix elsewhere, hides
# the build and source folders and plays the demo disc with the installed player.
set -eu
build=$1 source=$2 demo=$3
work=$(mktemp -d /tmp/lumora-install.XXXXXX)
trap 'rm -rf "$work"' EXIT
fail() { echo "install-test: $*" >&2; exit 1; }

prefix=$work/prefix
cmake --install "$build" --prefix "$prefix" >/dev/null

# The tree: programs, shared files, icons, desktop entries, file types, metainfo, man pages.
for f in bin/lumop bin/discwright bin/lumo-check share/lumora/Docs/Documentation.HTML \
  share/applications/org.lumora.lumop.desktop share/applications/org.lumora.discwright.desktop \
  share/metainfo/org.lumora.lumop.metainfo.xml share/metainfo/org.lumora.discwright.metainfo.xml \
  share/mime/packages/lumora.xml share/man/man1/lumop.1.gz share/man/man1/discwright.1.gz \
  share/man/man1/lumo-check.1.gz; do
  [ -s "$prefix/$f" ] || fail "$f is not installed"
done
for id in org.lumora.lumop org.lumora.discwright; do
  [ -s "$prefix/share/icons/hicolor/scalable/apps/$id.svg" ] || fail "no scalable icon $id"
  for size in 16 22 24 32 48 64 128 256; do
    png=$prefix/share/icons/hicolor/${size}x$size/apps/$id.png
    [ "$(head -c 8 "$png" | od -An -tx1 | tr -d ' \n')" = 89504e470d0a1a0a ] || fail "$png is no PNG"
    # The PNG header's width and height.
    dims=$(od -An -tu1 -j16 -N8 "$png" | awk '{print $3*256+$4 "x" $7*256+$8}')
    [ "$dims" = "${size}x$size" ] || fail "$png is $dims"
  done
done

desktop-file-validate "$prefix"/share/applications/*.desktop
appstreamcli validate --no-net "$prefix"/share/metainfo/*.metainfo.xml >/dev/null ||
  appstreamcli validate --no-net "$prefix"/share/metainfo/*.metainfo.xml >&2 || fail "metainfo"
for page in "$prefix"/share/man/man1/*.1.gz; do
  warnings=$(zcat "$page" | groff -man -ww -z -Tutf8 2>&1)
  [ -z "$warnings" ] || fail "$page: $warnings"
done

# The file types: the globs that update-mime-database builds from the package, and the types the
# desktop entries claim.
XDG_DATA_DIRS="$prefix/share" update-mime-database "$prefix/share/mime"
for glob in '*.lum' 'lumo.ini' '*.lst'; do
  grep -qi ":$glob\$\|:$glob:" "$prefix/share/mime/globs2" || fail "no file type for $glob"
done
grep -q '^MimeType=.*application/x-lumora-description;.*application/x-lumora-playlist;' \
  "$prefix/share/applications/org.lumora.lumop.desktop" || fail "lumop claims no disc types"
grep -q '^MimeType=application/x-lumora-description;' \
  "$prefix/share/applications/org.lumora.discwright.desktop" || fail "discwright claims nothing"

# A copy of the prefix elsewhere, the prefix itself gone, and the build and source folders out of
# sight: the installed programs find all they need through their own location.
cp -a "$prefix" "$work/moved"
rm -rf "$prefix"
cp -a "$demo" "$work/disc"
cp "$source/tests/desktop/play-installed.sh" "$work/play-installed.sh"
# A sanitizer build's leak suppressions lie in the source folder, out of the player's sight too.
case "${LSAN_OPTIONS:-}" in
  *suppressions=*)
    cp "$source/tests/lsan.supp" "$work/lsan.supp"
    export LSAN_OPTIONS="suppressions=$work/lsan.supp"
    ;;
esac
if [ "$(id -u)" -eq 0 ]; then hide="unshare --mount"; else hide="unshare --mount --map-root-user"; fi
# The build folder may lie inside the source folder or apart from it.
$hide sh -c 'mount -t tmpfs none "$2" && { [ ! -d "$1" ] || mount -t tmpfs none "$1"; } &&
  [ ! -e "$1/bin" ] && [ ! -e "$2/CMakeLists.txt" ] && exec sh "$3" "$4"' \
  hide "$build" "$source" "$work/play-installed.sh" "$work" || fail "the installed player failed"

#!/usr/bin/env bash
# Installs the build into a scratch DESTDIR and plays the automation example
# with the installed program from a folder outside the trees, so it can only
# find its assets where the install put them. The prefix is none the build
# was configured with, so that the manual page and the desktop entry show
# that they name the folders of the install itself. Validates the desktop
# entry and the metadata where the validators are installed.
# Usage: install_test.sh BUILD_DIR MODULE_DIR (where the modules go under the prefix)
set -euo pipefail
build="$1"
moddir="$2"
scratch="$(mktemp -d)"
trap 'rm -rf "$scratch"' EXIT
installed=/opt/polyanka-install-test
DESTDIR="$scratch/root" cmake --install "$build" --prefix "$installed" > "$scratch/install.log"
prefix="$scratch/root$installed"
fail() { echo "FAIL: $*"; exit 1; }
cached() { sed -n "s/^$1:[A-Z]*=//p" "$build/CMakeCache.txt"; }

[ -x "$prefix/games/polyanka" ] || fail "no games/polyanka"
for f in share/polyanka/resources/Deployment.json share/polyanka/audio/audio.json \
         share/applications/org.polyanka.kids.desktop share/metainfo/org.polyanka.kids.metainfo.xml \
         share/icons/hicolor/scalable/apps/org.polyanka.kids.svg \
         share/icons/hicolor/48x48/apps/org.polyanka.kids.png share/man/man6/polyanka.6.gz \
         share/doc/polyanka/copyright share/doc/polyanka/changelog.Debian.gz; do
  [ -f "$prefix/$f" ] || fail "not installed: $f"
done
[ -e "$prefix/share/man/man6/polyanka.6" ] && fail "the manual page is installed uncompressed"
# The modules go where the program looks for them: the module folder under the prefix.
for m in polyanka_video.so polyanka_http.so; do
  [ -f "$prefix/$moddir/$m" ] || fail "not installed: $moddir/$m"
done

# The manual page and the desktop entry name where this install put things.
page="$(gzip -dc "$prefix/share/man/man6/polyanka.6.gz")"
grep -qx "\.I $installed/share/polyanka" <<<"$page" || fail "the manual page does not name $installed/share/polyanka"
grep -q "/usr/local" <<<"$page" && fail "the manual page names the configured prefix, not the install's"
grep -qx "Exec=$installed/games/polyanka" "$prefix/share/applications/org.polyanka.kids.desktop" \
  || fail "the desktop entry does not start $installed/games/polyanka"

# No made-up addresses: the metadata names only what the build was given.
metainfo="$prefix/share/metainfo/org.polyanka.kids.metainfo.xml"
grep -q 'example\.' "$metainfo" && fail "the metadata names a placeholder address"
homepage="$(cached POLYANKA_HOMEPAGE)"
if [ -n "$homepage" ]; then
  grep -qF "<url type=\"homepage\">$homepage</url>" "$metainfo" || fail "the metadata lacks the configured home page"
else
  grep -q '<url type="homepage">' "$metainfo" && fail "a home page in the metadata that the build was not given"
fi
[ -n "$(cached POLYANKA_SCREENSHOTS_URL)" ] || ! grep -q '<screenshots>' "$metainfo" \
  || fail "screenshots in the metadata without an address for them"
grep -q '<content_attribute id="social-info">' "$metainfo" || fail "the content rating does not say what is sent"

# The build tree's assets must not be what the installed program finds.
mkdir -p "$scratch/elsewhere" "$scratch/data"
cd "$scratch/elsewhere"
# A fresh data directory: past the splash, the consent and the start-up video first.
printf 'wait 3\ntap Menu/Privacy/Block/Panel/Yes\nwait 8\ntap Menu/LevelButtons/Memory\nwait 1\n' > script.txt
"$prefix/games/polyanka" --headless --automation script.txt --data-dir "$scratch/data" --cache-dir none > out.jsonl \
  || fail "the installed program exited with $?"
grep -q '"ev":"scene".*"scene":0' out.jsonl || fail "no menu scene"
grep -q '"group":"BubbleHit9"' out.jsonl || fail "no click sound"
grep -q '"text":"non menu"' out.jsonl || fail "no level-button log line"
# Memory's first scene, wherever the installed scene table puts it.
memory=$(python3 -c 'import json, sys; rows = json.load(open(sys.argv[1]))["scenes"]
print(next(i + 1 for i, r in enumerate(rows) if r["mode"] == "Memory"))' "$prefix/share/polyanka/scenes.json") \
  || fail "the installed scene table has no Memory scene"
grep -q "\"ev\":\"scene\".*\"scene\":$memory[,}]" out.jsonl || fail "the Memory scene did not load"
"$prefix/games/polyanka" --version > version.txt
head -n 1 version.txt | grep -qx "polyanka [0-9.]*" || fail "--version"
grep -q "^Copyright (C) " version.txt && grep -q "^License: " version.txt || fail "--version without the copyright and licence"

# With analytics configured the installed program loads its HTTP module: a
# send to a closed port fails as a network error, never as a missing module.
printf '{"analytics_api_key":"K","analytics_base_uri":"http://127.0.0.1:9/c?k={API_KEY}"}' > deploy.json
printf 'wait 3\ntap Menu/Privacy/Block/Panel/Yes\nwait 6\n' > script2.txt
"$prefix/games/polyanka" --headless --automation script2.txt --data-dir "$scratch/data2" --config deploy.json \
  > out2.jsonl || fail "the installed program exited with $? (analytics configured)"
grep -q 'cannot be sent' out2.jsonl && fail "the installed program did not find its HTTP module"
grep -q 'event sending error' out2.jsonl || fail "no send was tried"

if command -v desktop-file-validate > /dev/null; then
  desktop-file-validate "$prefix/share/applications/org.polyanka.kids.desktop" | grep -v '^.*: hint:' \
    | grep . && fail "desktop entry"
fi
if command -v appstreamcli > /dev/null; then
  appstreamcli validate --no-net "$prefix/share/metainfo/org.polyanka.kids.metainfo.xml" > "$scratch/as.log" \
    || { cat "$scratch/as.log"; fail "metadata"; }
fi
echo "install test passed"

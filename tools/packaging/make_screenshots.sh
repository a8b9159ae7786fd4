#!/usr/bin/env bash
# The store screenshots of the metadata, drawn by the game's own offscreen
# renderer through the automation protocol: the menu and three games in play.
# Needs a built game: BUILD=build-dir (default build).
set -euo pipefail
root="$(cd "$(dirname "$0")/../.." && pwd)"
game="${BUILD:-$root/build}/polyanka"
out="$root/packaging/screenshots"
data="$(mktemp -d)"
trap 'rm -rf "$data"' EXIT
mkdir -p "$out"
script="$data/script.txt"
# A fresh data directory: past the splash, the consent and the start-up video.
cat > "$script" <<SCRIPT
wait 3
tap Menu/Privacy/Block/Panel/Yes
wait 10.95
screenshot $out/menu.png
tap Menu/LevelButtons/PlaceRoom
wait 8
screenshot $out/placeroom.png
tap Game/BackButton
wait 2
tap Menu/LevelButtons/Food
wait 6
screenshot $out/food.png
tap Game/BackButton
wait 2
tap Menu/LevelButtons/Search
wait 6
screenshot $out/search.png
SCRIPT
"$game" --headless --automation "$script" --data-dir "$data" --size 1600x900 --seed 7 > /dev/null
echo "screenshots written under $out"

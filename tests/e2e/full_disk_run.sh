#!/bin/sh
# One run of the game whose data folder is on a small tmpfs that fills up
# while the game makes events, and empties again before it quits. Run in a
# mount namespace of its own (unshare -rm), so that nothing else sees the
# mount. The data folder is copied to OUT/data afterwards, the game's output
# is OUT/out.txt, and OUT/made.txt has one line per level-button tap the game
# answered (each makes two events).
#   full_disk_run.sh BINARY CONFIG OUT
set -eu
bin="$1" config="$2" out="$3"
mnt="$out/mnt"
mkdir -p "$mnt"
mount -t tmpfs -o size=256k tmpfs "$mnt"
mkdir "$mnt/data"
mkfifo "$out/in"
"$bin" --headless --automation - --data-dir "$mnt/data" --config "$config" --cache-dir none \
  < "$out/in" > "$out/out.txt" 2>/dev/null &
game=$!
exec 3> "$out/in"
mark=0
# Sends a command and waits until the game has answered it.
run() {
  mark=$((mark + 1))
  printf '%s\necho m%s\n' "$1" "$mark" >&3
  i=0
  until grep -q "\"text\":\"m$mark\"" "$out/out.txt"; do
    i=$((i + 1))
    [ "$i" -lt 3000 ] || { echo "no answer to $1" >&2; exit 1; }
    sleep 0.01
  done
}
play() {
  for n in $(seq "$1"); do
    run "tap Menu/LevelButtons/PlaceRoom"
    echo tap >> "$out/made.txt"
    run "wait 1"
    run "tap Game/BackButton"
    run "wait 1"
  done
}
run "setprefs IsPrivacyAgree int 1"
run "wait 3"
run "tap Menu/Privacy/Block/Panel/Yes"
run "wait 8"
play 2
# The disk fills: the next lines stop somewhere inside one.
dd if=/dev/zero of="$mnt/filler" bs=1024 2>/dev/null || true
play 4
# Space again.
rm "$mnt/filler"
play 2
printf 'quit\n' >&3
exec 3>&-
wait "$game" || true
cp -a "$mnt/data" "$out/data"
umount "$mnt"

#!/usr/bin/env bash
# End to end: the fixture API on a full disk, a small tmpfs of a mount
# namespace of this script's own. Every write of its start that the disk
# refuses (each certificate, the login, the info file, its data folder on
# the disk with fewer and fewer pages free, or the info's folder on it)
# stops the start with one line naming the file and why, status 1, and
# leaves neither its run folder nor the info's folder, and the data folder
# as it found it (none made, no world, no lock); through scripts/run that
# one line is all the run prints (no abort, no note of the shell's), TMPDIR
# is left empty and a folder the run was given is as it was, byte for byte. A write of the kept world that the full disk refuses
# while the API serves is one line, the API answers on, and the next write
# that works is one line more and keeps every change.
#   full_disk.sh <KozunaTraveler> <fixture-api>
set -euo pipefail
# shellcheck source=tests/e2e/mount_namespace.sh
source "$(dirname "$0")/mount_namespace.sh" "$@"
# shellcheck source=tests/e2e/scripts_run.sh
source "$(dirname "$0")/scripts_run.sh" "$1" "$2"
# shellcheck source=scripts/start-fixture-api
source "$root/scripts/start-fixture-api"
fail() { echo "$1"; exit 1; }
disk="$work/disk"
mkdir "$disk"
mount -t tmpfs -o size=1m,mode=0700 koz-full-disk "$disk"
trap 'stop_fixture_api; umount "$disk" 2>/dev/null || umount -l "$disk"; rm -rf "$work"' EXIT
page="$(getconf PAGESIZE)"
full="No space left on device"
stopped="; the server does not start"

# fill PAGES: the disk emptied but for its filler, then filled to all but PAGES pages.
fill() {
  find "$disk" -mindepth 1 -delete
  dd if=/dev/zero of="$disk/filler" bs="$page" 2>/dev/null || true
  truncate -s "-$(($1 * page))" "$disk/filler"
}
# stops_in_one_line ERR STATUS LINE: the start ended with status 1 and ERR holds LINE (a pattern) alone.
stops_in_one_line() {
  # shellcheck disable=SC2053 # the line is a pattern
  [[ "$2" == 1 && "$(wc -l <"$1")" == 1 && "$(cat "$1")" == $3 ]] ||
    { cat "$1"; fail "the start ended with status $2, not with the one line $3"; }
}

# ---- The data folder on the disk, fewer and fewer pages free: each write of
# the start that cannot be made is its one line, until one that starts.
named=()
served=""
for free in $(seq 0 16); do
  fill "$free"
  tmp="$work/tmp.$free"
  mkdir "$tmp"
  status=0
  start_fixture_api "$api" "$tmp/run/api.env" --state "$disk/home/fixture-world.json" 2>"$work/err.$free" || status=$?
  if ((status == 0)); then
    stop_fixture_api
    served="$free"
    break
  fi
  stops_in_one_line "$work/err.$free" "$status" "fixture-api: cannot write *$disk/home/fixture-api.run/* ($full)$stopped"
  line="$(cat "$work/err.$free")"
  line="${line% ($full)*}"
  named+=("${line##*/}")
  [[ ! -e "$disk/home/fixture-api.run" ]] || { ls -AR "$disk/home"; fail "$free pages free: the run folder stayed"; }
  # The folder was not there: a start that did not serve leaves none, no world and no lock in it.
  [[ ! -e "$disk/home" ]] || { ls -AR "$disk/home"; fail "$free pages free: the data folder the start made stayed"; }
  [[ -z "$(ls -A "$tmp")" ]] || { ls -AR "$tmp"; fail "$free pages free: the info's folder stayed"; }
done
[[ -n "$served" ]] || fail "no start served with up to 16 pages free"
for file in ca.pem server.pem server.key session.json; do
  [[ " ${named[*]} " == *" $file "* ]] || fail "no start was stopped by a failed write of $file (named: ${named[*]})"
done

# ---- The info's folder on the disk: the info cannot be written.
fill 0
status=0
start_fixture_api "$api" "$disk/run/api.env" --state "$work/home/fixture-world.json" 2>"$work/err.info" || status=$?
stops_in_one_line "$work/err.info" "$status" "fixture-api: cannot write the info file $disk/run/api.env ($full)$stopped"
[[ ! -e "$disk/run" ]] || fail "the info's folder stayed"
[[ ! -e "$work/home" ]] || { ls -AR "$work/home"; fail "the data folder stayed after the info could not be written"; }

# ---- Through scripts/run, the data folder or TMPDIR on the full disk: the
# API's line is all the run says, and nothing of the run stays.
# run HOME TMPDIR OUT: scripts/run on HOME with TMPDIR, what it printed in OUT; its status.
run() {
  local status=0
  mkdir -p "$2"
  KOZ_DEVICE_NOW="${run_now:-2026-12-17T13:50:00+09:00}" KOZ_RUN_NO_SETUP=1 KOZ_BUILD_DIR="$build" KOZ_HOME="$1" TMPDIR="$2" \
    "$root/scripts/run" quit >"$3" 2>&1 </dev/null || status=$?
  return "$status"
}
fill 0
status=0
run "$disk/home" "$work/run.tmp" "$work/run.out" || status=$?
stops_in_one_line "$work/run.out" "$status" "fixture-api: cannot write $disk/home/fixture-api.run/koz-tls-*/ca.pem ($full)$stopped"
[[ -z "$(ls -A "$work/run.tmp")" ]] || { ls -AR "$work/run.tmp"; fail "the run on a full data folder left its temporary folder"; }
[[ ! -e "$disk/home/fixture-api.run" ]] || fail "the run on a full data folder left the run folder"
fill 0
status=0
run "$work/run.home" "$disk/tmp" "$work/run.out" || status=$?
stops_in_one_line "$work/run.out" "$status" "fixture-api: cannot write the info file $disk/tmp/*/api.env ($full)$stopped"
[[ -z "$(ls -A "$disk/tmp")" ]] || { ls -AR "$disk/tmp"; fail "the run with a full TMPDIR left its temporary folder there"; }
[[ ! -e "$work/run.home" ]] || { ls -AR "$work/run.home"; fail "the run with a full TMPDIR left the data folder it made"; }

# ---- A start stopped by a full TMPDIR leaves the data folder as it found
# it, byte for byte: no world fixing the folder's first day to a run that
# never ran, no lock where there was none. A folder of the user's files
# alone, and one an earlier run kept a world in, started a year on, when
# its trips have moved on and a start that served would write it anew.
# snapshot FOLDER: every entry's name, kind, mode and size, and every file's bytes.
snapshot() {
  (cd "$1" && find . -printf '%p %y %m %s\n' | sort && find . -type f -print0 | sort -z | xargs -0 -r md5sum)
}
mkdir "$work/users.home"
echo "mine" >"$work/users.home/notes.txt"
run "$work/kept.home" "$work/kept.tmp" "$work/kept.out" || { cat "$work/kept.out"; fail "the run that keeps a world failed"; }
[[ -f "$work/kept.home/fixture-world.json" ]] || fail "the run kept no world"
for folder in users kept; do
  before="$(snapshot "$work/$folder.home")"
  fill 0
  status=0
  run_now=2027-12-17T13:50:00+09:00 run "$work/$folder.home" "$disk/tmp" "$work/$folder.out" || status=$?
  stops_in_one_line "$work/$folder.out" "$status" "fixture-api: cannot write the info file $disk/tmp/*/api.env ($full)$stopped"
  [[ "$(snapshot "$work/$folder.home")" == "$before" ]] ||
    { diff <(echo "$before") <(snapshot "$work/$folder.home"); fail "the $folder folder changed though the start failed"; }
  [[ -z "$(ls -A "$disk/tmp")" ]] || { ls -AR "$disk/tmp"; fail "the run on the $folder folder left its temporary folder"; }
done

# ---- The disk full while the API serves: the kept world's write is one
# line, the API answers on, and the next write that works keeps it all.
fill 64
start_fixture_api "$api" "$work/serving.env" --state "$disk/home/fixture-world.json" 2>"$work/serving.err" ||
  { cat "$work/serving.err"; fail "the API did not start with 64 pages free"; }
# shellcheck disable=SC1091
source "$work/serving.env"
# wish OFFER: the traveller wishes OFFER; the answer's status.
wish() {
  curl -s -o /dev/null -w '%{http_code}' --cacert "$KOZ_EXTRA_CA_FILE" -H 'KOZ-API-Auth-Token: fixture-traveller-token' \
    --data-urlencode "offer_ids[]=$1" "https://$KOZ_API_HOST/v2/wishlists"
}
dd if=/dev/zero of="$disk/more" bs="$page" 2>/dev/null || true
[[ "$(wish 105)" == 2* ]] || fail "a wish on the full disk was not answered"
[[ "$(wish 2101)" == 2* ]] || fail "a second wish on the full disk was not answered"
# Said as the answer was made, before it was sent.
[[ "$(cat "$work/serving.err")" == "fixture-api: cannot write the kept world $disk/home/fixture-world.json ($full); it is tried again at the next change and as the server stops" ]] ||
  { cat "$work/serving.err"; fail "the failed write of the kept world was not said in one line"; }
rm "$disk/more"
[[ "$(wish 3101)" == 2* ]] || fail "a wish once the disk had room was not answered"
[[ "$(sed -n 2p "$work/serving.err")" == "fixture-api: the world is kept in $disk/home/fixture-world.json again" &&
   "$(wc -l <"$work/serving.err")" == 2 ]] || { cat "$work/serving.err"; fail "the write that worked again was not said once"; }
stop_fixture_api
for offer in 105 2101 3101; do
  python3 -c "import json,sys; kept=json.load(open(sys.argv[1])); sys.exit(0 if any(w['offer']==int(sys.argv[2]) for w in kept['domains']['wishes']['5001']) else 1)" \
    "$disk/home/fixture-world.json" "$offer" || fail "the kept world lost the wish of $offer"
done
[[ -z "$(find "$disk/home" -name '*.partial-*')" ]] || fail "a failed write left its partial file"
echo "end-to-end: ok"

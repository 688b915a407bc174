#!/usr/bin/env bash
# End to end: what a traveller does while the data folder's disk is full is
# kept once the disk has room before the run ends. Through scripts/run on a
# small tmpfs of a mount namespace of this script's own, signed in: the disk
# filled, then a chat message, a review, a wish and a log-out, each answered;
# the kept world's, the keychain's and the store's failed writes each said in
# one line that says they are tried again, the log-out said not kept instead
# of done; the disk freed: the application's said kept again as it goes to
# the background, the world's as the fixture API stops after quit, nothing
# said lost, and the next run starts signed out and shows the message, the
# review and the wish. Quit with the disk still full, the last tries say what
# is lost, and the next run starts signed in, as the log-out's toast told. A
# log on the full disk holds its lines and goes on once the disk has room.
#   full_disk_kept.sh <KozunaTraveler> <fixture-api>
set -euo pipefail
# shellcheck source=tests/e2e/mount_namespace.sh
source "$(dirname "$0")/mount_namespace.sh" "$@"
# shellcheck source=tests/e2e/scripts_run.sh
source "$(dirname "$0")/scripts_run.sh" "$1" "$2"
# shellcheck source=tests/e2e/fed_run.sh
source "$(dirname "$0")/fed_run.sh" koz-kept-disk
full="No space left on device"
home="$disk/home"
world="$home/fixture-world.json"
keychain="$home/keychain.json"
store="$home/UserDefaults.sqlite"

# start NAME [LOG]: a signed-in run on the folder; the log LOG, else outside
# the disk.
start() { fed_start "$1" KOZ_RUN_SIGNED_IN=1 KOZ_HOME="$home" KOZ_LOG_FILE="${2:-$work/$1.log}"; }
# finish: quit, and the run's status.
finish() {
  printf '%s\n' quit >&3
  exec 3>&-
  screens=0
  local status=0
  wait "$runner" || status=$?
  runner=""
  ((status == 0)) || { cat "$out"; fail "the run ended with status $status"; }
}
holds() { grep -qxF -- "$1" "$out" || { cat "$out"; fail "the run did not print: $1"; }; }
lacks() { if grep -qF -- "$1" "$out"; then cat "$out"; fail "the run printed: $1"; fi; }
# once PATTERN: the run printed one line matching the extended pattern PATTERN.
once() { [[ "$(grep -cE -- "$1" "$out")" == 1 ]] || { cat "$out"; fail "the run did not print once: $1"; }; }
# once_until FAILED KEPT: each line matching FAILED is said once until a line
# matching KEPT says it was kept again (a write that fits between failures
# ends the failure it told), and the last of them is KEPT.
once_until() {
  local line said=""
  while IFS= read -r line; do
    if [[ $line =~ $1 ]]; then said+="failed "; elif [[ $line =~ $2 ]]; then said+="kept "; fi
  done <"$out"
  [[ "$said" =~ ^(failed\ kept\ )+$ ]] || { cat "$out"; fail "the run did not say each failed write once until kept again: $said"; }
}

message='가득 찬 디스크에서 보낸 메시지'
review='디스크가 가득 차도 남는 후기'
signed_out_toast='toast "로그아웃을 기기에 저장하지 못했습니다. 저장 공간을 확보하지 않으면 다음 실행 때 로그인된 상태로 시작됩니다."'
logout=('open koz://user' 'tap profile.settings' 'tap 로그아웃')

# ---- The disk full around a message, a review, a wish and a log-out, then freed before quit.
mkdir -p "$home"
start full
send
fill
send 'tap 메시지' 'tap 김가이드' "type chat.composer $message" 'tap chat.send'
holds "fixture-api: cannot write the kept world $world ($full); it is tried again at the next change and as the server stops"
send back 'open koz://reservations/9101/reviews/create' 'tap review.star.5' 'tap 친절해요' 'tap 다음' \
  "type review.text $review" scroll 'tap 등록'
send 'open koz://offers/106' 'tap offerDetail.wish' back
send "${logout[@]}"
holds "Keychain: cannot write $keychain ($full); the change holds for this run and is tried again at the next write, in the background and at quit"
shown "$signed_out_toast"
lacks 'toast "로그아웃 되었습니다."'
free
# The application's own writes are kept as it goes to the background; the
# fixture API, which has none, keeps the world as it stops after quit.
send background foreground
holds "Keychain: the keychain is kept in $keychain again"
lacks "fixture-api: the world is kept in"
finish
holds "fixture-api: the world is kept in $world again"
once "^fixture-api: cannot write the kept world "
once "^Keychain: cannot write "
# The store's writes of the log-out were refused too: said once, and kept again.
if grep -q "^UserDefaults: cannot write " "$out"; then
  once_until "^UserDefaults: cannot write $store \(.*\); changes are kept in memory and tried again at the next write, in the background and at quit$" \
    "^UserDefaults: the changes are kept in $store again$"
fi
lacks 'lost when it ends'
lacks 'the change is not kept'
lacks 'kept in memory only'

# ---- The next run: signed out, and the message, the review and the wish are the world's.
out="$work/next.out"
KOZ_DEVICE_NOW=2026-12-17T13:50:00+09:00 KOZ_RUN_NO_SETUP=1 KOZ_BUILD_DIR="$build" KOZ_HOME="$home" \
  KOZ_LOG_FILE="$work/next.log" "$root/scripts/run" 'open koz://user' screen quit >"$out" 2>&1 </dev/null ||
  { cat "$out"; fail "the next run failed"; }
grep -qF '  row 0.0 "로그인하고 코주나의 다양한 혜택을 받아보세요. · ' "$out" || { cat "$out"; fail "the next run is signed in"; }
start after
send 'tap 메시지' 'tap 김가이드'
grep -qF "\"$message · " "$out" || { cat "$out"; fail "the next run lost the message sent on the full disk"; }
send back 'tap 위시리스트'
grep -qF ' · 오사카성 기모노 체험 · ' "$out" || { cat "$out"; fail "the next run lost the wish made on the full disk"; }
send 'open koz://user' 'tap 지난 여행 · 후기 · 후기쓰기' scroll screen scroll scroll
grep -qF '"작성된 후기(2)"' "$out" || { cat "$out"; fail "the next run lost the review written on the full disk"; }
finish
lacks 'cannot write'

# ---- The disk still full at quit: the last tries say what is lost, and the
# next run is signed in, as the log-out's toast told. The application's end
# gives back the pages its store's journal held, so a folder takes the kept
# world's name for the fixture API's stop, which comes after it.
start still_full
send
fill
send 'open koz://offers/2101' 'tap offerDetail.wish' back
send "${logout[@]}"
shown "$signed_out_toast"
rm "$world"
mkdir "$world"
# What the kept world held (its keys of the writes among it) is room again:
# the disk is filled anew, so it is still full at quit.
fill
finish
holds "Keychain: cannot write $keychain ($full); what was kept before stays, the change is not kept"
holds "fixture-api: cannot write the kept world $world (Is a directory); what this run changes is lost when it ends, unless keeping works again"
lacks "the keychain is kept in"
lacks "the world is kept in"
rmdir "$world"
free
out="$work/told.out"
KOZ_DEVICE_NOW=2026-12-17T13:50:00+09:00 KOZ_RUN_NO_SETUP=1 KOZ_BUILD_DIR="$build" KOZ_HOME="$home" \
  KOZ_LOG_FILE="$work/told.log" "$root/scripts/run" 'open koz://user' screen quit >"$out" 2>&1 </dev/null ||
  { cat "$out"; fail "the run after the lost log-out failed"; }
holds '  row 0.0 "김여행 · traveller@example.com"'

# ---- A log on the disk: what it could not write while the disk was full is
# held, said once, and written first once the disk has room; the log goes on.
log="$disk/debug.log"
start log "$log"
send
fill
# The log's last page may take a few lines more before a write is refused.
refused_log="KOZLog: cannot write the log $log ($full); its lines are held and tried again at the next line, in the background and at quit"
for _ in $(seq 1 20); do
  send 'tap 메시지' back 'tap 위시리스트' back
  grep -qxF -- "$refused_log" "$out" && break
done
holds "$refused_log"
held_at="$(wc -c <"$log")"
free
send 'tap 프로필' 'tap 메시지'
holds "KOZLog: the log is kept in $log again"
finish
once "^KOZLog: cannot write the log "
(($(wc -c <"$log") > held_at)) || fail "the log did not go on once the disk had room"
echo "end-to-end: ok"

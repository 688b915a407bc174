#!/usr/bin/env bash
# End to end: signed in, the messages tab lists the fixture traveller's rooms;
# a room tapped by its guide's name opens the chat on its history; a typed
# message is sent and shown; a live message of the guide arrives over the
# room's channel; back on the list the rooms are there again; a swipe offers
# the delete, which removes the room once the server has confirmed, and the
# editing control's delete only writes its style to the log. A message typed
# with a line break prints on one line, each line break a blank, and is
# named so; the echo of a command holding one, and the answer, are one line.
#   messages.sh <KozunaTraveler> <fixture-api>
set -euo pipefail
# shellcheck source=tests/e2e/scripts_run.sh
source "$(dirname "$0")/scripts_run.sh" "$1" "$2"

live='{"message":{"id":"90010","room_id":"701","member_id":"7","content_type":"talk","created_at":1797483001.0,"content":"네, 내일 뵙겠습니다!"}}'
KOZ_RUN_SIGNED_IN=1 KOZ_RUN_NO_SETUP=1 KOZ_BUILD_DIR="$build" KOZ_HOME="$work/home" "$root/scripts/run" \
  'tap 메시지' screen 'tap 김가이드' screen 'type chat.composer 안녕하세요' 'tap chat.send' screen \
  "realtime message $live" screen back screen 'swipe 0.1' 'edit 0.1 delete' screen 'swipe 0.1 삭제' screen \
  'tap 김가이드' $'type chat.composer 첫째 줄\n둘째 줄' 'tap chat.send' screen 'tap 첫째 줄 둘째 줄' $'tap 첫째 줄\n둘째 줄' \
  quit >"$work/out" 2>&1
cat "$work/out"

# What the screen printed after the n-th "> screen".
shown() { awk -v n="$1" '/^> / { if ($0 == "> screen") seen++; inside = (seen == n && $0 == "> screen"); next } inside' "$work/out"; }

shown 1 | grep -qxF 'KOZAskListViewController "메시지"' || { echo "the messages tab is not the room list"; exit 1; }
shown 1 | grep -qF '  row 0.0 "김가이드 · 내일 19시에 난바역 14번 출구에서 뵙겠습니다. · ' ||
  { echo "the guide's room is not listed with its last message"; exit 1; }
shown 1 | grep -qF '  row 0.1 "이가이드 · 문의 감사합니다. 일정 확인 후 답변드릴게요. · ' ||
  { echo "the second room is not listed"; exit 1; }
shown 2 | grep -qF 'KOZMessageDetailViewController "김가이드' || { echo "the room did not open in the chat"; exit 1; }
shown 2 | grep -qF '"만나는 장소가 어디인가요? · ' || { echo "the chat shows no history"; exit 1; }
shown 3 | grep -qF '"안녕하세요 · ' || { echo "the sent message is not shown"; exit 1; }
if shown 3 | grep -qF '메시지를 입력하세요.안녕하세요'; then echo "the composer kept its placeholder"; exit 1; fi
shown 4 | grep -qF '"네, 내일 뵙겠습니다! · ' || { echo "the guide's live message did not arrive"; exit 1; }
shown 5 | grep -qxF 'KOZAskListViewController "메시지"' || { echo "back did not return to the room list"; exit 1; }
shown 5 | grep -qF '  row 0.0 "김가이드 · ' || { echo "the list lost its rooms"; exit 1; }
grep -qxF 'swipe 0.1: " 삭제 "' "$work/out" || { echo "the swipe does not offer the delete"; exit 1; }
shown 6 | grep -qF '  row 0.1 "이가이드 · ' || { echo "the editing control's delete removed the room"; exit 1; }
grep -qF '["style: 1"]' "$work/home/traveler.log" || { echo "the editing control's style is not logged"; exit 1; }
if shown 7 | grep -qF '이가이드'; then echo "the swiped delete kept the room"; exit 1; fi
shown 7 | grep -qF '  row 0.0 "김가이드 · ' || { echo "the delete took the other room too"; exit 1; }
if grep -qF 'no fixture for' "$work/out"; then echo "a messenger request had no fixture"; exit 1; fi
shown 8 | grep -qF '"첫째 줄 둘째 줄 · ' || { echo "the message with a line break does not print on one line"; exit 1; }
grep -qxF '> type chat.composer 첫째 줄 둘째 줄' "$work/out" || { echo "the echo of a line break is not one line"; exit 1; }
# Both taps, by the printed form and by the line break, name the message's row (which does nothing).
[[ "$(grep -cxF 'tap: row "첫째 줄 둘째 줄" did not react' "$work/out")" == 2 ]] ||
  { echo "the message with a line break is not named by its printed form"; exit 1; }
if grep -qx '둘째 줄.*' "$work/out"; then echo "a line break ran an echo or an answer over two lines"; exit 1; fi

# Three messages sent, the chat left and opened again: none is read until the
# guide's read mark (an hour after the clock's start) comes on the channel,
# and the room opened again after it keeps them read.
KOZ_DEVICE_NOW=2026-12-17T13:50:00+09:00 KOZ_RUN_SIGNED_IN=1 KOZ_RUN_NO_SETUP=1 KOZ_BUILD_DIR="$build" \
  KOZ_HOME="$work/home-read" "$root/scripts/run" \
  'tap 메시지' 'tap 김가이드' 'type chat.composer 하나' 'tap chat.send' 'type chat.composer 둘' 'tap chat.send' \
  'type chat.composer 셋' 'tap chat.send' back 'tap 김가이드' screen \
  'realtime check {"checked_at":1797486600,"member_id":"7"}' screen back 'tap 김가이드' screen \
  'open koz://reservations/501' 'tap progress.ask' screen quit >"$work/out" 2>&1
cat "$work/out"
for sent in 하나 둘 셋; do
  shown 1 | grep -qF "\"$sent · 오후 01:50\"" || { echo "opening the room read the traveller's own $sent"; exit 1; }
  shown 2 | grep -qF "\"$sent · 오후 01:50 · 읽음\"" || { echo "the guide's read mark did not read $sent"; exit 1; }
  shown 3 | grep -qF "\"$sent · 오후 01:50 · 읽음\"" || { echo "the room opened again forgot the guide's read mark on $sent"; exit 1; }
done
shown 1 | grep -qF '"만나는 장소가 어디인가요? · 오후 01:30 · 읽음"' || { echo "the message the guide answered is unread"; exit 1; }
shown 4 | grep -qF 'KOZMessageDetailViewController "김가이드 ' || { echo "the trip's 문의하기 did not open its guide's chat"; exit 1; }
if grep -qF 'did not react' "$work/out"; then echo "a tap did not react"; exit 1; fi

# At 10:00 a year on, today's messages are the ones written before 10:00.
KOZ_DEVICE_NOW=2027-12-20T10:00:00+09:00 KOZ_RUN_SIGNED_IN=1 KOZ_RUN_NO_SETUP=1 KOZ_BUILD_DIR="$build" \
  KOZ_HOME="$work/home-morning" "$root/scripts/run" 'tap 메시지' screen 'tap 김가이드' screen quit >"$work/out" 2>&1
cat "$work/out"
shown 1 | grep -qF '  row 0.0 "김가이드 · 내일 19시에 난바역 14번 출구에서 뵙겠습니다. · 오전 09:50"' ||
  { echo "the room list's last message is not ten minutes before the clock"; exit 1; }
shown 2 | grep -qF '"만나는 장소가 어디인가요? · 오전 09:40 · 읽음"' || { echo "the traveller's message is not before the clock"; exit 1; }
shown 2 | grep -qF '"내일 19시에 난바역 14번 출구에서 뵙겠습니다. · 오전 09:50"' || { echo "the guide's answer is not before the clock"; exit 1; }
if shown 2 | grep -qF ' · 오후 '; then echo "a message lies ahead of the clock"; exit 1; fi
echo "end-to-end: ok"

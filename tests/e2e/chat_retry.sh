#!/usr/bin/env bash
# End to end: a chat message whose answer never came is stored once and
# never said failed. The fixture API is stopped (SIGSTOP) before the send,
# so the send times out and its outbox sends it again on its timer with the send's key
# and the id the device made for the message; the API is let go (SIGCONT)
# once the log says so, stores the message it had received and answers the
# second try with that stored copy: the row never offers "재전송 · 삭제",
# and the open chat, the room opened again and the kept world each hold the
# message once.
#   chat_retry.sh <KozunaTraveler> <fixture-api>
set -euo pipefail
# shellcheck source=tests/e2e/scripts_run.sh
source "$(dirname "$0")/scripts_run.sh" "$1" "$2"
# shellcheck source=tests/e2e/held_api.sh
source "$(dirname "$0")/held_api.sh"

out="$work/out"
: >"$out"
# The guide's message and read mark in milliseconds where seconds belong: the
# API refuses both with one line, and keeps and sends neither.
late='{"message":{"id":"90010","room_id":"701","member_id":"7","content_type":"talk","created_at":1797483001000,"content":"늦었네요"}}'
unread='{"checked_at":1e300,"member_id":"7"}'
# The waits give this script its moments to stop and let go the API: it
# stops it once the first one begins, and lets it go once the application's
# log says its outbox sent the send again, past its 15-second time-out.
KOZ_DEVICE_NOW=2026-12-17T13:50:00+09:00 KOZ_RUN_SIGNED_IN=1 KOZ_RUN_NO_SETUP=1 KOZ_BUILD_DIR="$build" \
  KOZ_HOME="$work/home" "$root/scripts/run" \
  'tap 메시지' 'tap 김가이드' 'wait 4' 'type chat.composer 다시 볼까요' 'tap chat.send' 'wait 8' 'wait 8' 'wait 4' screen \
  back 'tap 김가이드' screen "realtime message $late" "realtime check $unread" screen quit \
  >"$out" 2>&1 &
held_past_time_out $! POST 'the chat opened'

if grep -qF ' · 재전송 · 삭제"' "$out"; then echo "the send whose answer was lost is said failed"; exit 1; fi
shown 1 | grep -qxF '  row 1.3 "다시 볼까요 · 오후 01:50"' || { echo "the send asked again did not take the stored copy"; exit 1; }
[[ "$(shown 1 | grep -cF '다시 볼까요')" == 1 ]] || { echo "the open chat shows the message twice"; exit 1; }
[[ "$(shown 2 | grep -cF '다시 볼까요')" == 1 ]] || { echo "the room opened again does not hold the message once"; exit 1; }
[[ "$(grep -cF '"text": "다시 볼까요"' "$work/home/fixture-world.json")" == 1 ]] ||
  { echo "the kept world does not hold the message once"; exit 1; }
calendar="is no moment the world's calendar holds (seconds since 1970, the years 1900 to 2299)"
grep -qxF "fixture-api: the guide's message on room 701 is refused: message.created_at 1797483001000 $calendar" "$out" ||
  { echo "the message off the calendar is not refused with its line"; exit 1; }
grep -qxF "fixture-api: the guide's check on room 701 is refused: checked_at 1e+300 $calendar" "$out" ||
  { echo "the read mark off the calendar is not refused with its line"; exit 1; }
if shown 3 | grep -qF '늦었네요'; then echo "a refused message is shown"; exit 1; fi

# The next start reads the kept world whole: the message sent is there once.
KOZ_DEVICE_NOW=2026-12-17T13:55:00+09:00 KOZ_RUN_SIGNED_IN=1 KOZ_RUN_NO_SETUP=1 KOZ_BUILD_DIR="$build" \
  KOZ_HOME="$work/home" "$root/scripts/run" 'tap 메시지' 'tap 김가이드' screen quit >"$out" 2>&1
cat "$out"
if grep -qF 'set aside' "$out"; then echo "the next start set the kept world aside"; exit 1; fi
[[ "$(shown 1 | grep -cF '다시 볼까요')" == 1 ]] || { echo "the next start does not hold the message once"; exit 1; }
if shown 1 | grep -qF '늦었네요'; then echo "the refused message was kept"; exit 1; fi
echo "end-to-end: ok"

#!/usr/bin/env bash
# End to end: a chat message sent while the API's answers are cut off is
# never lost and never doubled. Signed in, 메시지 → 김가이드, the text typed,
# the fixture API cutting its answers off (POST /__fixture/failing), the
# send: the composer empties and the message stays in the room, failed
# (with "재전송 · 삭제") or not known yet; it stays there when the room is
# opened again once the API answers, once (the server's copy, should it have
# stored it, names the message's own id), and across a relaunch. Sent again by
# its retry when it failed, or settled by the request layer when not known,
# the room, the next launch and the kept world each hold it once, and the
# traveller's words never reach the log.
#   chat_unsent.sh <KozunaTraveler> <fixture-api>
set -euo pipefail
# shellcheck source=tests/e2e/scripts_run.sh
source "$(dirname "$0")/scripts_run.sh" "$1" "$2"
# shellcheck source=tests/e2e/held_api.sh
source "$(dirname "$0")/held_api.sh"

text='안녕 한 번만'
failed=" · 재전송 · 삭제\""
signed_in_run
printf '%s\n' 'tap 메시지' 'tap 김가이드' "type chat.composer $text" screen >&3
printed '> screen'
answers_cut '{"failing": true}'
printf '%s\n' 'tap chat.send' 'wait 2' screen >&3
printed '> screen' 2
answers_cut '{"failing": false}'
printf '%s\n' back 'tap 김가이드' 'wait 2' screen >&3
printed '> screen' 3
shown 2 | grep -qF "\"$text" || { cat "$work/out"; echo "the message sent is not in the room"; exit 1; }
shown 2 | grep -qF 'text view (placeholder "메시지를 입력하세요.") #chat.composer' ||
  { cat "$work/out"; echo "the composer kept the text sent"; exit 1; }
shown 3 | grep -qF "\"$text" || { cat "$work/out"; echo "the room opened again lost the message"; exit 1; }
# The server stored it as its answer was cut: the room's copy names the
# message's own id, and the kept copy gives way to it.
[[ "$(shown 3 | grep -cF "\"$text")" == 1 ]] ||
  { cat "$work/out"; echo "the room opened again shows the message twice"; exit 1; }
# Failed, the traveller sends it again; not known yet, the request layer settles it.
if shown 3 | grep -qF "\"$text$failed"; then
  printf '%s\n' 'tap chat.retry' 'wait 2' screen >&3
else
  printf '%s\n' 'wait 4' screen >&3
fi
printed '> screen' 4
printf '%s\n' quit >&3
exec 3>&-
wait "$runner" || true
runner=""
cat "$work/out"
[[ "$(shown 4 | grep -cF "\"$text")" == 1 ]] || { echo "the room does not show the message once"; exit 1; }
if shown 4 | grep -qF "$failed"; then echo "the message sent again is still said failed"; exit 1; fi

KOZ_DEVICE_NOW=2026-12-17T13:55:00+09:00 KOZ_RUN_SIGNED_IN=1 KOZ_RUN_NO_SETUP=1 KOZ_BUILD_DIR="$build" \
  KOZ_HOME="$home" "$root/scripts/run" 'tap 메시지' 'tap 김가이드' 'wait 2' screen quit >"$work/out" 2>&1
cat "$work/out"
[[ "$(shown 1 | grep -cF "\"$text")" == 1 ]] || { echo "the next launch does not show the message once"; exit 1; }
if shown 1 | grep -qF "$failed"; then echo "the next launch says the message failed"; exit 1; fi
[[ "$(grep -cF "\"text\": \"$text\"" "$home/fixture-world.json")" == 1 ]] ||
  { echo "the kept world does not hold the message once"; exit 1; }
if grep -qF "$text" "$home/traveler.log"; then echo "the traveller's words reached the log"; exit 1; fi
echo "end-to-end: ok"

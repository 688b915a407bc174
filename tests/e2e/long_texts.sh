#!/usr/bin/env bash
# End to end: a long text a traveller writes is kept whole, or refused with
# the screen's own failure. A chat message, a review and a name of 2,000
# Korean syllables each (the message and the review naming "{{host}}" too, as
# a traveller may type it) are sent in one run and read back, as typed, in
# the next run on the data folder a day later: on the chat's row, the offer's
# review list and the profile. A name past what the API takes at all is
# refused with the screen's alert and the name before it stays.
#   long_texts.sh <KozunaTraveler> <fixture-api>
set -euo pipefail
# shellcheck source=tests/e2e/scripts_run.sh
source "$(dirname "$0")/scripts_run.sh" "$1" "$2"
fail() { echo "$1"; exit 1; }

# syllables TEXT N: TEXT repeated to N syllables, a space after every hundredth.
syllables() { python3 -c 'import sys; t, n = sys.argv[1], int(sys.argv[2]); s = (t * n)[:n]; print(" ".join(s[i:i + 100] for i in range(0, n, 100)))' "$1" "$2"; }
chat="주소는 {{host}} 근처예요 $(syllables 안녕하세요 2000)"
review="$(syllables 야경이정말멋졌어요 2000) {{host}}"
name="$(syllables 김여행자 2000)"

# run_on NOW: one run of the kept folder with the phone's clock at NOW, its
# commands read one a line from standard input (a line may be longer than
# an argument can be).
run_on() {
  KOZ_DEVICE_NOW="$1" KOZ_RUN_NO_SETUP=1 KOZ_BUILD_DIR="$build" KOZ_HOME="$work/home" "$root/scripts/run" 2>&1 |
    grep -avE '^(log|request) '
}
mkdir -p "$work/home"
# The review first: its toast would wait behind the chat's own notice.
printf '%s\n' 'open koz://reservations/9101/reviews/create' 'tap review.star.5' 'tap 친절해요' 'tap 다음' \
  "type review.text $review" scroll 'tap 등록' 'tap 메시지' 'tap 김가이드' "type chat.composer $chat" 'tap chat.send' back \
  'open koz://user' 'tap profile.settings' 'tap 이름' 'clear settings.name.field' "type settings.name.field $name" \
  'tap 확인' quit | KOZ_RUN_SIGNED_IN=1 run_on 2026-12-17T13:50:00+09:00 >"$work/sent.out"
grep -aqxF 'toast "후기 등록이 완료되었습니다. 쿠폰을 확인하세요!"' "$work/sent.out" || fail "the review was not taken"
if grep -aqE '^(tap|type): |^alert ' "$work/sent.out"; then fail "a step of the writing run missed or was refused"; fi

printf '%s\n' 'tap 메시지' 'tap 김가이드' screen back 'open koz://offers/101' scroll 'tap offerDetail.allReviews' screen \
  'open koz://user' screen quit | run_on 2026-12-18T13:50:00+09:00 >"$work/read.out"
# Each text whole, not one syllable more or less, where its screen shows it.
grep -aqF "\"$chat · 오후 01:50\"" "$work/read.out" || fail "the chat does not show the message as typed"
grep -aqF " · 2026-12-17 · $review\"" "$work/read.out" ||
  fail "the offer's reviews do not show the review as typed"
grep -aqxF "  row 0.0 \"$name · traveller@example.com\"" "$work/read.out" || fail "the profile does not show the name as typed"

# Past the API's limit (a megabyte): the name screen says the request failed.
printf '%s\n' 'open koz://user' 'tap profile.settings' 'tap 이름' 'clear settings.name.field' \
  "type settings.name.field $(syllables 김 120000)" 'tap 확인' back 'open koz://user' screen quit |
  run_on 2026-12-18T14:00:00+09:00 >"$work/refused.out"
grep -aqxF 'alert "" "서버요청에 실패하였습니다." [확인]' "$work/refused.out" || fail "the refused name says nothing"
grep -aqxF "  row 0.0 \"$name · traveller@example.com\"" "$work/refused.out" || fail "the refused name changed the profile"
echo "end-to-end: ok"

#!/usr/bin/env bash
# End to end: the trips list across midnight in one run. A kept world whose
# trip 7101 awaits its payment and begins tomorrow is run from a few seconds
# before midnight; once the day has passed, the trip's page reads it
# cancelled, and building that page reloads the trips lists, so the list
# shown again holds it no longer and the cancelled trips list holds it with
# the page's reason. Switching tabs and coming back to the front send no
# request (the list changes through its reloads alone), so the list shown
# after them is left unread here: it may have loaded on either day.
#   trips_midnight.sh <KozunaTraveler> <fixture-api>
set -euo pipefail
# shellcheck source=tests/e2e/scripts_run.sh
source "$(dirname "$0")/scripts_run.sh" "$1" "$2"
fail() { echo "$1"; exit 1; }
run() {
  KOZ_DEVICE_NOW="$1" KOZ_RUN_SIGNED_IN=1 KOZ_RUN_NO_SETUP=1 KOZ_BUILD_DIR="$build" KOZ_HOME="$work/home" \
    "$root/scripts/run" "${@:2}" quit >"$work/out" 2>&1 </dev/null || { cat "$work/out"; fail "the run on $1 failed"; }
}
# The world begins on 2026-12-17; trip 7101 begins 75 days on, 2027-03-02.
run 2026-12-17T13:50:00+09:00 'tap 예약내역' screen
grep -qF '  row 0.0 "결제 대기 · 오사카 도톤보리 야경 워킹 투어 · ' "$work/out" || { cat "$work/out"; fail "trip 7101 does not await its payment"; }
# Two seconds before its first day; the wait lets the phone's clock pass midnight.
run 2027-03-01T23:59:58+09:00 'tap 예약내역' screen 'wait 2.5' 'tap 홈' 'tap 예약내역' background foreground \
  'open koz://reservations/7101' screen back screen 'tap 프로필' 'tap 취소된 여행' screen
# screen N: the Nth screen the run printed after its first, its lines alone.
screen() { awk -v n="$1" '/^> screen$/ { seen++; next } /^> / { if (seen == n) exit } seen == n' "$work/out"; }
screen 2 | grep -qF '"오사카 도톤보리 야경 워킹 투어 · 김가이드 · 문의하기 · 여행 취소 · 여행이 취소되었습니다. · 취소 사유  :결제 기한이 지나 취소되었습니다.' ||
  { cat "$work/out"; fail "trip 7101's page after midnight does not read it cancelled"; }
screen 3 | grep -qxF 'KOZTravelerReadyViewController "예약내역 8"' || { cat "$work/out"; fail "the trips list shown again does not count the day's trips"; }
if screen 3 | grep -F '오사카 도톤보리 야경 워킹 투어'; then
  cat "$work/out"
  fail "the trips list shown again still holds trip 7101"
fi
screen 4 | grep -qF '  row 0.0 "취소 완료 · 오사카 도톤보리 야경 워킹 투어 · 여행일 여행자 결제금액 · 2027-03-02 김여행 포함 2명 ₩ 0 · 결제 기한이 지나 취소되었습니다."' ||
  { cat "$work/out"; fail "the cancelled trips list does not hold trip 7101 as its page does"; }
echo "end-to-end: ok"

#!/usr/bin/env bash
# End to end: `KOZ_RUN_SIGNED_IN=1 scripts/run` starts signed in as the
# fixture traveller, whose token the fixture API accepts: the logged-in
# screens open (the wish list, the points), a push in front shows its banner
# at once, a notification of a trip opens that trip, and a later run without
# it starts logged out.
#   signed_in.sh <KozunaTraveler> <fixture-api>
set -euo pipefail
# shellcheck source=tests/e2e/scripts_run.sh
source "$(dirname "$0")/scripts_run.sh" "$1" "$2"

run() {
  KOZ_RUN_NO_SETUP=1 KOZ_BUILD_DIR="$build" KOZ_HOME="$work/$1" "$root/scripts/run" "${@:2}"
}

KOZ_RUN_SIGNED_IN=1 run signed-in 'tap 위시리스트' screen 'open koz://points' screen back \
  'open koz://reservations' screen 'tap trips.preview' screen back \
  'push {"aps":{"alert":"가이드가 메시지를 보냈습니다","path":"koz://offers/101"}}' quit >"$work/out" 2>&1
cat "$work/out"
grep -qF 'KOZWishlistContainerViewController "위시리스트"' "$work/out" || { echo "the wish list is not the signed-in one"; exit 1; }
# One tab per wished city.
grep -qF '  item 0.1 "도쿄 · ' "$work/out" || { echo "the wish list has not a tab per city"; exit 1; }
grep -qF 'KOZProfilePointViewController' "$work/out" || { echo "the points screen did not open"; exit 1; }
# The reservations tab lists the traveller's trips as cards; a card's preview opens its quote.
grep -qxF 'KOZTravelerReadyViewController "예약내역 15"' "$work/out" || { echo "the reservations tab has not its trips"; exit 1; }
grep -qF '  row 0.0 "결제 대기 · 오사카 도톤보리 야경 워킹 투어 · 여행일 여행자 여행금액' "$work/out" ||
  { echo "the ongoing card is not shown"; exit 1; }
grep -qxF 'KOZTripConfirmationFormViewController "여행견적서"' "$work/out" || { echo "the quote did not open"; exit 1; }
if grep -qF 'toast "로그인이 필요합니다."' "$work/out"; then echo "the run is not signed in"; exit 1; fi
grep -qxF 'push banner "가이드가 메시지를 보냈습니다" koz://offers/101' "$work/out" || { echo "no push banner"; exit 1; }
# Requests carried the traveller's token, and the log shows only its length.
if grep -qF 'fixture-traveller-token' "$work/signed-in/traveler.log"; then echo "the token reached the log"; exit 1; fi

# A notification of a trip names the trip's offer and opens that trip; one asking for a review
# opens the review form of the trip it names.
KOZ_RUN_SIGNED_IN=1 run notified 'open koz://user' 'tap profile.bell' screen 'tap 1.0' screen back \
  'tap 1.2' screen quit >"$work/notified.out" 2>&1
cat "$work/notified.out"
nth() { awk -v want="$1" '/^> screen$/ { n++; next } /^> / { if (n == want) exit } n == want' "$work/notified.out"; }
nth 1 | grep -qF 'row 1.0 "예약 확정 · ' || { echo "the notification centre did not open"; exit 1; }
title="$(nth 1 | sed -n 's/^  row 1.0 "예약 확정 · [^·]* · \(.*\) 예약이 확정되었습니다."\( ([a-z ]*)\)*$/\1/p')"
[[ -n "$title" ]] || { echo "the confirmation names no trip"; exit 1; }
nth 2 | grep -qF "  row 0.0 \"$title · " || { echo "the confirmation of $title opened another trip"; exit 1; }
nth 3 | grep -qF 'KOZRegistReviewViewController "후기등록 1/2"' || { echo "the review notification did not open the form"; exit 1; }
reviewed="$(nth 1 | sed -n 's/^  row 1.2 "후기 작성 · [^·]* · 여행은 즐거우셨나요? \(.*\) 후기를 남겨주세요."$/\1/p')"
nth 3 | grep -qF " · $reviewed\"" || { echo "the review notification opened another trip's form"; exit 1; }

run signed-out 'tap 위시리스트' screen 'open koz://points' quit >"$work/out2" 2>&1
cat "$work/out2"
grep -qF 'KOZCommonForLogoutStateViewController "위시리스트"' "$work/out2" || { echo "a plain run is signed in"; exit 1; }
grep -qxF 'toast "로그인이 필요합니다."' "$work/out2" || { echo "a plain run reached the points"; exit 1; }
echo "end-to-end: ok"

#!/usr/bin/env bash
# End to end: signed in, `open koz://reservations/<id>` shows that
# reservation in detail; its rows are tapped by their titles (the price row
# opens the price detail), the progress row's buttons by their identifiers,
# "고객센터" by its label, a quote's price detail reads the price its guide
# asks, and a reservation the fixture API does not know
# leaves an empty detail behind the failure's alert. Each row takes the
# height of its content, so a page's first screen shows its status card and
# its basic rows as the phone does, and 501's price row needs no scroll.
#   reservation_detail.sh <KozunaTraveler> <fixture-api>
set -euo pipefail
# shellcheck source=tests/e2e/scripts_run.sh
source "$(dirname "$0")/scripts_run.sh" "$1" "$2"

KOZ_RUN_SIGNED_IN=1 KOZ_RUN_NO_SETUP=1 KOZ_BUILD_DIR="$build" KOZ_HOME="$work/home" "$root/scripts/run" \
  'open koz://reservations/501' screen 'tap 고객센터' screen back \
  'tap 결제금액' screen back \
  'open koz://reservations/502' screen 'tap e-바우처' screen back \
  'open koz://reservations/599' screen 'open koz://reservations/504' screen \
  'open koz://reservations/7103' 'tap 결제금액' screen back \
  'open koz://reservations/510' screen 'tap progress.action' screen quit >"$work/out" 2>&1
cat "$work/out"
expect() { grep -qF -- "$1" <<<"$2" || { echo "missing: $1"; exit 1; }; }

# The first screen printed is the detail of 501.
detail="$(awk '/^> screen$/ { n++ } n == 1' "$work/out")"
expect 'KOZReservationDetailViewController "예약 상세"' "$detail"
expect 'bar button "고객센터" (right)' "$detail"
expect '  row 0.0 "오사카 도톤보리 야경 워킹 투어 · 김가이드' "$detail"
expect '  row 1.0 [img: ic_confirmationform_guide] "여행확인증"' "$detail"
grep -qxF 'KOZProfileCSViewController "고객센터"' "$work/out" || { echo "customer service did not open"; exit 1; }
grep -qxF 'KOZReservationPriceDetailViewController "금액 상세"' "$work/out" || { echo "the price detail did not open"; exit 1; }
grep -qF '  row 0.4 "결제금액 · 58,000원"' "$work/out" || { echo "the price detail has not the paid amount"; exit 1; }
grep -qF '  row 1.0 [img: ic_confirmationform_guide] "e-바우처 · 2개"' "$work/out" || { echo "the vouchers row is missing"; exit 1; }
grep -xF -A1 'KOZReservationDetailETicketListViewController "e-바우처2"' "$work/out" | grep -qF 'row 0.0 "e-바우처 1"' ||
  { echo "the voucher list did not open"; exit 1; }
# 504's first screen: the status card and, beneath it, its basic rows down to
# the amount it will cost (its day is counted from the phone's today).
first="$(awk '/^> screen$/ { n++ } n == 7' "$work/out")"
expect '  row 0.0 "오사카 주유패스 1일권 · 김가이드 · 문의하기 · 결제 대기' "$first"
for row in '  row 1.0 [img: ic_reservation_number] "예약번호 · KZ20270504"' \
  '  row 1.1 [img: ic_date] "사용일 · ' '  row 1.2 [img: ic_person] "여행자 · 김여행 포함 2명"' \
  '  row 1.6 [img: ic_price] "결제금액 · ₩ 64,000"'; do
  expect "$row" "$first"
done
# A quote's price detail: the price its guide asks for its offer, and what it will cost.
quote="$(awk '/^> screen$/ { n++ } n == 8' "$work/out")"
expect 'KOZReservationPriceDetailViewController "금액 상세"' "$quote"
expect '  row 0.0 "여행금액 · ₩ 76,000"' "$quote"
expect '  row 0.4 "결제금액 · 76,000원"' "$quote"
if grep -qF '()' <<<"$quote"; then echo "the quote's price detail has an empty price"; exit 1; fi
# The progress row's action by status and kind: a tour awaiting its guide's
# confirmation offers its quote, which the button opens; a confirmed trip and
# a ticket awaiting payment have none, and nothing of the button shows.
action_of() { awk -v n="$1" '/^> screen$/ { k++ } k == n' "$work/out" | grep -cF '    button #progress.action' || true; }
for shown in '1 0 confirmed tour' '7 0 ticket awaiting payment' '9 1 tour awaiting confirmation'; do
  read -r screen count what <<<"$shown"
  [[ "$(action_of "$screen")" == "$count" ]] || { echo "the $what shows the action button $(action_of "$screen") times"; exit 1; }
done
grep -qxF 'KOZTripConfirmationFormViewController "여행견적서"' <<<"$(awk '/^> screen$/ { n++ } n == 10' "$work/out")" ||
  { echo "the quote did not open"; exit 1; }
# An unknown reservation: the failure shows, the detail stays empty.
grep -qxF 'alert "" "요청하신 정보를 찾을 수 없습니다." [확인]' "$work/out" ||
  { echo "an unknown reservation showed no failure"; exit 1; }
echo "end-to-end: ok"

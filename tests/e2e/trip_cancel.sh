#!/usr/bin/env bash
# End to end: signed in, a reservation awaiting confirmation and paid by
# virtual account is cancelled from its detail: a reason, the refund account
# (the bank from the bank list) and "적용" end on the finished screen, whose
# close takes the traveller back past the gone reservation's detail. A
# confirmed one only asks: its cancel screen reads "취소 요청", and "적용"
# without a reason is refused; asked, its finish screen says the request is
# taken, and the trip stays confirmed with the request pending: on its page,
# on the trips tab's count, and off the cancelled trips.
#   trip_cancel.sh <KozunaTraveler> <fixture-api>
set -euo pipefail
# shellcheck source=tests/e2e/scripts_run.sh
source "$(dirname "$0")/scripts_run.sh" "$1" "$2"

KOZ_RUN_SIGNED_IN=1 KOZ_RUN_NO_SETUP=1 KOZ_BUILD_DIR="$build" KOZ_HOME="$work/home" "$root/scripts/run" \
  'open koz://reservations/510' 'tap 취소하기' screen \
  'tap 적용' screen 'tap 확인' \
  'tap 건강상의 이유' 'tap refund.bank' 'tap 국민은행' 'type refund.name 홍길동' 'tap 적용' screen 'tap 확인' \
  'type refund.number 110123456789' screen 'tap 적용' screen 'tap cancelFinish.close' screen \
  'open koz://reservations/501' scroll 'tap 취소 요청하기' screen \
  'tap 적용' 'tap 확인' 'tap 건강상의 이유' 'tap 적용' screen 'tap cancelFinish.close' screen \
  scroll screen 'open koz://reservations' screen 'open koz://user' 'tap 취소된 여행' screen \
  quit >"$work/out" 2>&1
cat "$work/out"
expect() { grep -qF -- "$1" <<<"$2" || { echo "missing: $1"; exit 1; }; }
nth() { awk -v want="$1" '/^> screen$/ { n++; next } /^> / { if (n == want) exit } n == want' "$work/out"; }

form="$(nth 1)"
expect 'KOZReservationCancelRequestViewController "취소하기"' "$form"
expect 'bar button "적용" (right)' "$form"
expect '  row 0.5 [img: ic_radiobt] "건강상의 이유"' "$form"
expect '  row 1.1 "은행"' "$form"
expect '    field (placeholder "홍길동") #refund.name' "$form"
all="$(cat "$work/out")"
expect 'alert "" "사유를 선택해주세요." [확인]' "$all"
expect 'alert "" "환불 정보를 정확히 입력해주세요." [확인]' "$all"
filled="$(nth 4)"
expect '    field "국민은행" #refund.bankName' "$filled"
expect '    field "110123456789" #refund.number' "$filled"
expect 'KOZReservationCancelFinishViewController "취소 완료"' "$(nth 5)"
expect 'label "취소가 완료되었습니다. 다른 여행으로 또 만나요!"' "$(nth 5)"
# Closing ends the flow and the gone reservation's detail with it.
after="$(nth 6)"
grep -qF 'KOZReservationDetailViewController' <<<"$after" && { echo "the detail stayed after the cancellation"; exit 1; }
expect 'KOZMainV2ViewController "홈"' "$after"
asked="$(nth 7)"
expect 'KOZReservationCancelRequestViewController "취소 요청"' "$asked"
[[ "$(grep -cxF 'alert "" "사유를 선택해주세요." [확인]' "$work/out")" == 2 ]] || { echo "a request without a reason was not refused"; exit 1; }
expect 'KOZReservationCancelFinishViewController "취소요청 완료"' "$(nth 8)"
expect 'label "취소요청이 완료되었습니다.  취소 가능여부를 확인 후 영업일 기준 1~3일 내에 연락드리겠습니다. 감사합니다."' "$(nth 8)"
# Closing the request's finish screen leaves the trip's page open, the trip
# still confirmed and the request pending.
expect ' · 예약 확정 · 여행 준비 완료! · ' "$(nth 9)"
expect 'row 4.1 "취소요청 완료 · 취소 요청이 접수되었습니다.' "$(nth 10)"
expect 'KOZTravelerReadyViewController "예약내역 14"' "$(nth 11)"
cancelled="$(nth 12)"
expect 'KOZTravelerCanceledTripViewController "취소된 여행"' "$cancelled"
[[ "$(grep -cF ' · 오사카 도톤보리 야경 워킹 투어 · ' <<<"$cancelled")" == 1 ]] ||
  { echo "the cancelled trips list another than the trip cancelled outright"; exit 1; }
echo "end-to-end: ok"

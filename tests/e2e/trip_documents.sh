#!/usr/bin/env bash
# End to end: signed in, the confirmation form and the receipt of reservation
# 501 open from its detail; the confirmation shows the offer's header and its
# first rows, the receipt its whole inner table (the reservation and its
# costs: the rows take their content's height, and the inner table the height
# its constraint gives), and mailing the receipt asks for an address and
# toasts the success; the close button ends the document.
#   trip_documents.sh <KozunaTraveler> <fixture-api>
set -euo pipefail
# shellcheck source=tests/e2e/scripts_run.sh
source "$(dirname "$0")/scripts_run.sh" "$1" "$2"

KOZ_RUN_SIGNED_IN=1 KOZ_RUN_NO_SETUP=1 KOZ_BUILD_DIR="$build" KOZ_HOME="$work/home" "$root/scripts/run" \
  'open koz://reservations/501' 'tap 여행확인증' screen 'tap document.close' \
  'tap 영수증' screen 'tap document.mail' 'tap 확인' 'tap document.close' screen \
  quit >"$work/out" 2>&1
cat "$work/out"
expect() { grep -qF -- "$1" <<<"$2" || { echo "missing: $1"; exit 1; }; }

form="$(awk '/^> screen$/ { n++ } n == 1' "$work/out")"
expect 'KOZTripConfirmationFormViewController "여행확인증"' "$form"
expect 'label "오사카 도톤보리 야경 워킹 투어"' "$form"
expect 'label "김가이드"' "$form"
expect 'row 0.0 [img: ic_reservation_number] "예약번호 · KZ20270501"' "$form"
expect 'button "메일" #document.mail' "$form"

receipt="$(awk '/^> screen$/ { n++ } n == 2' "$work/out")"
expect 'KOZTripConfirmationFormViewController "영수증"' "$receipt"
expect 'row 0.0/0.0 "예약번호 · KZ20270501"' "$receipt"
expect 'row 0.0/0.2 "여행제목 · 오사카 도톤보리 야경 워킹 투어"' "$receipt"
expect '    header "여행 비용"' "$receipt"
expect 'row 0.0/1.0 "여행금액 · ₩ 70,000"' "$receipt"
expect 'row 0.0/1.3 "결제금액 · ₩ 58,000"' "$receipt"
expect 'row 0.0/1.7 "불포함 사항 · 없음"' "$receipt"

grep -qxF 'alert "이메일 공유" "이메일 주소를 입력해주세요." [취소 | 확인]' "$work/out" || { echo "no address asked"; exit 1; }
grep -qxF 'toast "영수증이 성공적으로 전송됐습니다."' "$work/out" || { echo "the mail was not sent"; exit 1; }
last="$(awk '/^> screen$/ { n++ } n == 3' "$work/out")"
expect 'KOZReservationDetailViewController "예약 상세"' "$last"
echo "end-to-end: ok"

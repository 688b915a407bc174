#!/usr/bin/env bash
# End to end: signed in, the confirmation form and the receipt of reservation
# 501 open from its detail; the confirmation shows the offer's header, its
# guide's contacts and what its offer tells (the meeting, the length, the
# courses, the notice) and its payment day, the receipt its whole inner table (the reservation and its
# costs: the rows take their content's height, and the inner table the height
# its constraint gives), and mailing either asks for an address in a field
# of its alert that takes typing: no address or a malformed one is refused
# in the server's words and said failed, an address is sent; the close
# button ends the document.
#   trip_documents.sh <KozunaTraveler> <fixture-api>
set -euo pipefail
# shellcheck source=tests/e2e/scripts_run.sh
source "$(dirname "$0")/scripts_run.sh" "$1" "$2"

# The mails: document|address typed (none: nothing typed)|the server's refusal (none: sent).
mails=(
  '여행확인증||이메일 주소를 입력해 주세요.'
  '여행확인증|traveller@example.com|'
  '영수증|traveller@example|이메일 주소를 확인해 주세요.'
  '영수증|traveller@example.com|'
)
# mail DOCUMENT: the steps of that document's rows, its alert's listing the first time.
mail() {
  local row document address refusal listed=""
  for row in "${mails[@]}"; do
    IFS='|' read -r document address refusal <<<"$row"
    [[ "$document" == "$1" ]] || continue
    steps+=('tap document.mail')
    [[ -n "$listed" ]] || { steps+=(screen); listed=1; }
    [[ -z "$address" ]] || steps+=("type document.mail.address $address")
    steps+=('tap 확인')
    [[ -z "$refusal" ]] || steps+=('tap 확인')
  done
}
steps=('open koz://reservations/501' 'tap 여행확인증' screen scroll screen)
mail 여행확인증
steps+=('tap document.close' 'tap 영수증' screen)
mail 영수증
# The toasts queue, one at a time: the wait lets the last one show.
steps+=('tap document.close' screen 'wait 7')
KOZ_DEVICE_NOW=2026-12-17T13:50:00+09:00 KOZ_RUN_SIGNED_IN=1 KOZ_RUN_NO_SETUP=1 KOZ_BUILD_DIR="$build" KOZ_HOME="$work/home" \
  "$root/scripts/run" "${steps[@]}" quit >"$work/out" 2>&1
cat "$work/out"
expect() { grep -qF -- "$1" <<<"$2" || { echo "missing: $1"; exit 1; }; }

form="$(awk '/^> screen$/ { n++ } n == 1' "$work/out")"
expect 'KOZTripConfirmationFormViewController "여행확인증"' "$form"
expect 'label "오사카 도톤보리 야경 워킹 투어"' "$form"
expect 'label "김가이드"' "$form"
expect 'row 0.0 [img: ic_reservation_number] "예약번호 · KZ20270501"' "$form"
expect 'button "메일" #document.mail' "$form"
# What the trip's offer and its guide tell, each stated once in the world.
expect 'row 1.0 [img: ic_phone] "현지 연락처 · 오사카 : +81-90-1234-5678"' "$form"
expect 'row 1.1 [img: ic_email] "이메일 · kimguide@kozuna.example"' "$form"
expect 'row 2.0 "만나는 시간 · 19:00"' "$form"
expect 'row 2.1 "소요시간 · 2시간"' "$form"
rest="$(awk '/^> screen$/ { n++ } n == 2' "$work/out")"
expect 'row 2.2 "만나는 장소 · 난바역 14번 출구"' "$rest"
expect 'row 2.3 "코스 설명 · 도톤보리 글리코 사인 (0.5시간): 오사카의 상징 앞에서 기념 사진' "$rest"
expect 'row 2.4 "기타 안내 · 우천 시에도 진행됩니다."' "$rest"
expect '"결제일 · 2026년 11월 27일, 금요일"' "$rest"

listing="$(awk '/^> screen$/ { n++ } n == 3' "$work/out")"
expect 'UIAlertController "이메일 공유"' "$listing"
expect '  field "" #document.mail.address' "$listing"
receipt="$(awk '/^> screen$/ { n++ } n == 4' "$work/out")"
expect 'KOZTripConfirmationFormViewController "영수증"' "$receipt"
expect 'row 0.0/0.0 "예약번호 · KZ20270501"' "$receipt"
expect 'row 0.0/0.2 "여행제목 · 오사카 도톤보리 야경 워킹 투어"' "$receipt"
expect '    header "여행 비용"' "$receipt"
expect 'row 0.0/1.0 "여행금액 · ₩ 70,000"' "$receipt"
expect 'row 0.0/1.3 "결제금액 · ₩ 58,000"' "$receipt"
# The total stands in bold red among the receipt's lines, none of which a
# finger chooses: emphasis, not a chosen row.
if grep -qF '(selected)' <<<"$receipt"; then echo "a line of the receipt reads as chosen"; exit 1; fi
expect 'row 0.0/1.4 "결제일 · 2026년 11월 27일, 금요일"' "$receipt"
expect 'row 0.0/1.6 "포함 사항 · 가이드 안내, 다코야키 시식"' "$receipt"
expect 'row 0.0/1.7 "불포함 사항 · 개인 경비, 교통비"' "$receipt"

expect '  field "" #document.mail.address' "$(awk '/^> screen$/ { n++ } n == 5' "$work/out")"
if grep -qE '^(tap|type): ' "$work/out"; then echo "a step of the mails missed"; exit 1; fi
# Each row asked for its address, and was told as its document's form tells it, in order.
asked=() told=()
for row in "${mails[@]}"; do
  IFS='|' read -r document address refusal <<<"$row"
  asked+=('alert "이메일 공유" "이메일 주소를 입력해주세요." [취소 | 확인]')
  if [[ -n "$refusal" ]]; then
    asked+=("alert \"\" \"$refusal\" [확인]")
    told+=("toast \"${document}메일 전송이 실패했습니다.\"")
  else
    told+=("toast \"${document}이 성공적으로 전송됐습니다.\"")
  fi
done
[[ "$(grep '^alert ' "$work/out")" == "$(printf '%s\n' "${asked[@]}")" ]] ||
  { echo "the alerts are not the rows' own:"; grep '^alert ' "$work/out"; exit 1; }
# A `screen` prints the toast showing again: each is counted once.
[[ "$(grep '^toast ' "$work/out" | uniq)" == "$(printf '%s\n' "${told[@]}")" ]] ||
  { echo "the toasts are not the rows' own:"; grep '^toast ' "$work/out"; exit 1; }
last="$(awk '/^> screen$/ { n++ } n == 6' "$work/out")"
expect 'KOZReservationDetailViewController "예약 상세"' "$last"
echo "end-to-end: ok"

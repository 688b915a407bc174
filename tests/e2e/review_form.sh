#!/usr/bin/env bash
# End to end: a signed-in traveller writes a review of a finished trip from
# the console. Five stars and a chip, "다음", the text, a picked PNG (scaled
# to 600 pixels wide), "등록": the toast shows and the form is gone; relaunched,
# the offer's reviews show the photo as it was sent. A picked file that is no
# image changes nothing, and the secret message to the guide never reaches
# the log.
#   review_form.sh <KozunaTraveler> <fixture-api>
set -euo pipefail
source "$(dirname "$0")/scripts_run.sh" "$1" "$2"

# A 3 by 2 RGB PNG, written byte by byte.
printf '%b' '\x89\x50\x4e\x47\x0d\x0a\x1a\x0a\x00\x00\x00\x0d\x49\x48\x44\x52\x00\x00\x00\x03\x00\x00\x00\x02\x08\x02\x00\x00\x00\x12\x16\xf1\x4d\x00\x00\x00\x10\x49\x44\x41\x54\x78\x9c\x63\x38\x51\xa1\x01\x41\x0c\x70\x16\x00\x58\x34\x08\x71\x59\xdc\xde\x44\x00\x00\x00\x00\x49\x45\x4e\x44\xae\x42\x60\x82' \
  >"$work/photo.png"
printf 'not a picture' >"$work/note.png"

KOZ_RUN_SIGNED_IN=1 KOZ_RUN_NO_SETUP=1 KOZ_BUILD_DIR="$build" KOZ_HOME="$work/home" "$root/scripts/run" \
  'open koz://reservations/9101/reviews/create' 'tap review.star.5' 'tap 친절해요' 'tap 다음' \
  'type review.text 야경이 정말 멋졌어요' 'type review.secret 비밀-메시지-1234' \
  'tap review.photo' "pick $work/note.png" screen 'tap review.photo' "pick $work/photo.png" screen \
  scroll 'tap 등록' screen quit >"$work/out" 2>&1
cat "$work/out"
grep -qxF 'KOZRegistReviewViewController "후기등록 2/2"' "$work/out" || { echo "the second step did not open"; exit 1; }
grep -qF 'is not a PNG or JPEG image' "$work/out" || { echo "the file that is no image was taken"; exit 1; }
grep -qxF '    button [img: icon_photo_delete] #review.photoDelete' "$work/out" || { echo "the picked photo is not shown"; exit 1; }
grep -qxF 'toast "후기 등록이 완료되었습니다. 쿠폰을 확인하세요!"' "$work/out" || { echo "no success toast"; exit 1; }
# The screen the last `screen` printed.
[[ "$(awk '/^> screen$/ { getline; last = $0 } END { print last }' "$work/out")" == 'KOZMainV2ViewController "홈"' ]] ||
  { echo "the form did not close"; exit 1; }
if grep -qF 'tap:' "$work/out"; then echo "a tap missed"; exit 1; fi
[[ -s "$work/home/traveler.log" ]] || { echo "the run wrote no log"; exit 1; }
grep -qF '/review' "$work/home/traveler.log" || { echo "the log has no review request"; exit 1; }
if grep -qF '비밀-메시지-1234' "$work/home/traveler.log"; then echo "the secret message reached the log"; exit 1; fi
# Relaunched, with nothing of the photos kept on the phone, the offer's reviews show the review's photo,
# among the photo reviews and under its text, served by the stand-in as the phone sent it (600 wide).
rm -rf "$work/home/ImageCache"
KOZ_RUN_SIGNED_IN=1 KOZ_RUN_NO_SETUP=1 KOZ_BUILD_DIR="$build" KOZ_HOME="$work/home" "$root/scripts/run" \
  'open koz://offers/101' scroll 'tap offerDetail.allReviews' screen quit >"$work/again" 2>&1
cat "$work/again"
grep -qxF '    strip: 4 of 5 cards shown; scroll right 1.0 for the rest' "$work/again" ||
  { echo "the review's photo is not among the photo reviews"; exit 1; }
[[ "$(grep -A1 '^  row 2.0 "김\*\* · .* · 야경이 정말 멋졌어요"$' "$work/again" | tail -1)" == '  row 2.1 (image)' ]] ||
  { echo "the review shows no photo"; exit 1; }
[[ "$(cached_width "$work/home" /photos/reviews/own_)" == 600 ]] || { echo "the review's photo was not served as sent"; exit 1; }
# A review written, rewritten and deleted reaches every screen that holds its offer's reviews:
# the offer's page, its review list, its card, its guide's page and the search's reviews. The
# traveller's older review of another trip (9001, of offer 4101) is among that offer's reviews
# until it is deleted first, which leaves the new review the one "내 후기" of the past trips.
export KOZ_DEVICE_NOW=2026-12-17T13:50:00+09:00
mine='open koz://user|tap 지난 여행 · 후기 · 후기쓰기|scroll|scroll|scroll|tap 내 후기'
shows_offer=('open koz://offers/101' screen scroll 'tap offerDetail.allReviews' screen 'open koz://offers?country=japan&city=osaka' screen
  'open koz://guides/7' scroll screen 'dispatch koz://search?q=오사카 야경' 'tap 여행 후기' screen 'tap search.cancel')
IFS='|' read -r -a own <<<"$mine"
KOZ_RUN_SIGNED_IN=1 KOZ_RUN_NO_SETUP=1 KOZ_BUILD_DIR="$build" KOZ_HOME="$work/reach" "$root/scripts/run" \
  'open koz://offers/4101' scroll 'tap offerDetail.allReviews' screen "${own[@]}" 'tap reviewDetail.delete' 'tap 확인' \
  'open koz://reservations/9101/reviews/create' 'tap review.star.1' 'tap 친절해요' 'tap 다음' \
  'type review.text 야경이 정말 멋졌어요' scroll 'tap 등록' "${shows_offer[@]}" \
  "${own[@]}" 'tap reviewDetail.modify' 'tap review.star.5' scroll 'tap 등록' "${shows_offer[@]}" \
  "${own[@]}" 'tap reviewDetail.delete' 'tap 확인' "${shows_offer[@]}" quit >"$work/reach.out" 2>&1
cat "$work/reach.out"
# nth N: what the Nth "screen" of the run printed.
nth() { awk -v want="$1" '/^> screen$/ { n++; next } /^> / { if (n == want) exit } n == want' "$work/reach.out"; }
holds() { nth "$1" | grep -qF -- "$2" || { echo "screen $1 lacks: $2"; exit 1; }; }
misses() { if nth "$1" | grep -qF -- "$2"; then echo "screen $1 still shows: $2"; exit 1; fi; }
if grep -qE '^(tap|type): ' "$work/reach.out"; then echo "a step of the review's run missed"; exit 1; fi
holds 1 '· 친절한 가이드 덕분에 즐거웠어요."'
# Screens 2-6 after one star, 7-11 after five, 12-16 after the delete.
for stage in "2 1 4.1 8 11" "7 1 4.6 8 11" "12 0 4.6 7 10"; do
  read -r at written score count guide <<<"$stage"
  holds "$at" "row 1.4 \"$score · 후기 ${count}개\""
  holds "$((at + 1))" "KOZReviewMenuViewController \"후기 ${count}개\""
  holds "$((at + 2))" "오사카 도톤보리 야경 워킹 투어 · 김가이드 · 후기 ${count}개 · "
  holds "$((at + 3))" "\"후기 ${guide}개\""
  if [[ "$written" == 1 ]]; then
    holds "$((at + 1))" 'row 2.0 "김** · '
    holds "$((at + 1))" ' · 2026-12-17 · 야경이 정말 멋졌어요"'
    holds "$((at + 4))" '"김** · 야경이 정말 멋졌어요 · '
  else
    misses "$((at + 1))" '야경이 정말 멋졌어요"'
    misses "$((at + 4))" '김** · 야경이 정말 멋졌어요'
  fi
done
echo "ok"

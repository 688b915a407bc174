#!/usr/bin/env bash
# End to end: a signed-in traveller writes a review of a finished trip from
# the console. Five stars and a chip, "다음", the text, a picked PNG (scaled
# to 600 pixels wide), "등록": the toast shows and the form is gone. A picked
# file that is no image changes nothing, and the secret message to the guide
# never reaches the log.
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
  'tap 등록' screen quit >"$work/out" 2>&1
cat "$work/out"
grep -qxF 'KOZRegistReviewViewController "후기등록 2/2"' "$work/out" || { echo "the second step did not open"; exit 1; }
grep -qF 'is not a PNG or JPEG image' "$work/out" || { echo "the file that is no image was taken"; exit 1; }
grep -qxF '    button [img: icon_photo_delete] #review.photoDelete' "$work/out" || { echo "the picked photo is not shown"; exit 1; }
grep -qxF 'toast "후기 등록이 완료되었습니다. 쿠폰을 확인하세요!"' "$work/out" || { echo "no success toast"; exit 1; }
tail -n 16 "$work/out" | grep -qxF 'KOZMainV2ViewController "홈"' || { echo "the form did not close"; exit 1; }
if grep -qF 'tap:' "$work/out"; then echo "a tap missed"; exit 1; fi
[[ -s "$work/home/traveler.log" ]] || { echo "the run wrote no log"; exit 1; }
grep -qF '/review' "$work/home/traveler.log" || { echo "the log has no review request"; exit 1; }
if grep -qF '비밀-메시지-1234' "$work/home/traveler.log"; then echo "the secret message reached the log"; exit 1; fi
echo "ok"

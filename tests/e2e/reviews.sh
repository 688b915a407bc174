#!/usr/bin/env bash
# End to end: an offer's reviews from the console. The offer detail's
# review entry opens the review menu, titled by the offer's review count,
# with the score summary, the strip of review photos and each review's
# head, photo and reply rows; scrolling brings the second page. A photo of
# the strip opens the review-photo viewer at that photo, a review's photo
# the gallery; both close back onto the list, and back returns to the offer.
# An offer with partner reviews shows two tabs; signed in, an offer with a
# past trip waiting for its review shows the write button, which opens that
# trip's review form, and one without such a trip shows none.
#   reviews.sh <KozunaTraveler> <fixture-api>
set -euo pipefail
app="$1"
api="$2"
# The reviews' days are the world's offsets from the phone's today: a fixed today.
export KOZ_DEVICE_NOW=2026-12-17T13:50:00+09:00
# shellcheck source=tests/e2e/fixture_api.sh
source "$(dirname "$0")/fixture_api.sh" "$api"

# run COMMAND...: a fresh launch that runs the commands, its output in $work/out.
run() {
  printf '%s\n' "$@" quit | "$app" --api-host "$KOZ_API_HOST" --skip-tutorial >"$work/out" 2>&1
  cat "$work/out"
}
# The menu, the viewer from the strip, back to the offer.
run 'open koz://offers/101' scroll 'tap offerDetail.allReviews' screen scroll screen 'scroll up' 'tap 1.0/0.2' screen \
  'tap photoDetail.next' screen 'tap photoDetail.close' screen back screen
refuse 'tap:'
shows 1 'KOZReviewMenuViewController "후기 7개"'
shows 1 'row 0.0 "5점 · 4 · 4점 · 3 · 3점 · 0 · 2점 · 0 · 1점 · 0"'
shows 1 'item 1.0/0.3 (image)'
shows 1 'row 2.0 "t***** · 30대 · 친구와 함께 · 2026-11-24 · 가이드님 설명이 재미있었고 야경이 정말 멋졌어요."'
shows 1 'row 2.1 (image)'
lacks 1 'tabs: ' # one page: the bar is collapsed
# The guide's reply under the review's photo, a scroll further down.
shows 2 'row 2.2 "김가이드 · 즐거우셨다니 기쁩니다. 다음 여행도 함께해요!"'
shows 3 'KOZPhotoDetailViewController'
shows 3 'label "후기사진 (3/4)"'
shows 4 'label "후기사진 (4/4)"'
shows 5 'KOZReviewMenuViewController "후기 7개"'
shows 6 'KOZNewOfferDetailViewController'

# A review's photo (the first review's, row 2.1) opens the gallery; the second page joins as the list scrolls.
run 'open koz://offers/101' scroll 'tap offerDetail.allReviews' 'tap 2.1' screen 'tap gallery.close' scroll scroll scroll \
  scroll screen
refuse 'tap:'
shows 1 'GalleryViewController'
shows 2 'row 2.10 "여** · 30대 · 커플여행 · 2026-11-19 · 도톤보리 강 야경이 기억에 남아요."'
# An offer with partner reviews: two tabs, tapped by their titles.
run 'open koz://offers/130' scroll 'tap offerDetail.allReviews' screen 'tap 최가이드 후기' screen scroll screen \
  'scroll up' screen
refuse 'tap:'
shows 1 'KOZReviewMenuViewController "후기"'
shows 1 'tabs: [후기 2개] | 최가이드 후기'
shows 2 'tabs: 후기 2개 | [최가이드 후기]'
shows 2 'row 0.0 "이 상품을 사용해 본 전 세계 여행자들의 후기입니다."'
lacks 1 '#review.write'
# The bar of tabs stands over each page's list: it prints before its rows,
# on either tab, at rest and scrolled.
for n in 1 2 3 4; do
  screen "$n" | grep -m1 -E '^  (tabs:|row )' | grep -q '^  tabs:' || { echo "screen $n prints a row before its tabs"; exit 1; }
done

# Signed in: offer 101, whose past trip 9101 waits for its review, offers the
# writer of that trip; offer 130, of no trip of the traveller's, does not.
printf '%s\n' 'open koz://offers/101' scroll 'tap offerDetail.allReviews' screen 'tap review.write' screen \
  'open koz://offers/130' scroll 'tap offerDetail.allReviews' screen quit |
  "$app" --api-host "$KOZ_API_HOST" --skip-tutorial --session "$KOZ_SESSION_FILE" >"$work/out" 2>&1
cat "$work/out"
refuse 'tap:'
shows 1 'KOZReviewMenuViewController "후기 7개"'
shows 1 'bar button "후기작성" #review.write (right)'
shows 2 'KOZRegistReviewViewController "후기등록 1/2"'
shows 2 '"김가이드 · 오사카 도톤보리 야경 워킹 투어"'
shows 3 'tabs: [후기 2개] | 최가이드 후기'
lacks 3 '#review.write'

# Every review page and photo was answered from the fixtures.
refuse 'reviews' "$work/api.err"
echo "end-to-end: ok"

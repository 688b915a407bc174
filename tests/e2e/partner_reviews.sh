#!/usr/bin/env bash
# End to end: an offer whose review answer carries an outside partner's
# reviews shows them on a second tab of its review menu, under the one-line
# explanation, each with its title (break tags taken out), text, writer and
# day; back returns to the offer.
#   partner_reviews.sh <KozunaTraveler> <fixture-api>
set -euo pipefail
app="$1"
api="$2"
# The reviews' days are the world's offsets from the phone's today: a fixed today.
export KOZ_DEVICE_NOW=2026-12-17T13:50:00+09:00
# shellcheck source=tests/e2e/fixture_api.sh
source "$(dirname "$0")/fixture_api.sh" "$api"

printf '%s\n' 'open koz://offers/130' scroll 'tap offerDetail.allReviews' screen 'tap 최가이드 후기' screen back screen quit |
  TZ=Asia/Seoul "$app" --api-host "$KOZ_API_HOST" --skip-tutorial >"$work/out" 2>&1
cat "$work/out"
refuse 'tap:'
shows 1 'tabs: [후기 2개] | 최가이드 후기'
shows 2 'tabs: 후기 2개 | [최가이드 후기]'
shows 2 'row 0.0 "이 상품을 사용해 본 전 세계 여행자들의 후기입니다."'
shows 2 'row 1.0 "Unforgettable sunseton the Bosphorus · Our guide knew every palace on the shore. · Anna ∙ 2026-12-04"'
shows 2 'row 1.1 "Good value · Comfortable boat, a little crowded. · Marco ∙ 2026-12-03"'
shows 2 'row 1.2 "Nice, but too short. ·  ∙ 2026-12-01"'
shows 3 'KOZNewOfferDetailViewController'
refuse 'reviews' "$work/api.err"
echo "end-to-end: ok"

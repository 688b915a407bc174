#!/usr/bin/env bash
# End to end: a guide's page opened from its link shows the guide, its
# offers, the strip of review photos that opens the gallery on the tapped
# photo, its reviews and the see-more row that opens the full review list;
# the close button closes the page (scrolled down, the page's own bar covers
# the header's, and its button is the one a finger reaches). A guide whose page is under maintenance
# keeps the server's alert up, and the page leaves once it is answered.
#   guide.sh <KozunaTraveler> <fixture-api>
set -euo pipefail
app="$1"
api="$2"
# shellcheck source=tests/e2e/fixture_api.sh
source "$(dirname "$0")/fixture_api.sh" "$api"

printf '%s\n' 'open koz://guides/7' screen scroll screen 'tap reviewPhoto.1' screen back \
  scroll scroll scroll scroll scroll screen 'tap 후기 더 보기' screen back 'tap guide.back' screen \
  'open koz://guides/8' screen 'tap 확인' screen quit |
  TZ=Asia/Seoul "$app" --api-host "$KOZ_API_HOST" --skip-tutorial >"$work/out" 2>&1
cat "$work/out"
refuse 'tap:'
shows 1 'KOZPartnerDetailViewController'
shows 1 'button [img: btn_reviewpicture_close] #guide.close'
shows 1 'button #guide.message'
# Below the guide's summary, a drag down, its offers.
shows 2 'item 1.0/0.0 "오사카 도톤보리 야경 워킹 투어 · 오사카 · ₩ 35,000"'
shows 3 'GalleryViewController'
shows 3 'label "후기사진 (2 / 5)"'
shows 4 '"후기 더 보기"'
shows 5 'KOZReviewMenuViewController'
shows 6 'KOZMainV2ViewController'
shows 7 'message "서버 점검 중입니다. 잠시 후 다시 이용해 주세요."'
shows 7 'button "확인"'
shows 8 'KOZMainV2ViewController'
lacks 8 'KOZPartnerDetailViewController'
echo "end-to-end: ok"

#!/usr/bin/env bash
# End to end: the older search from the console. A link's query is searched
# and its answer shown as suggested queries, destination cards, the
# accommodation prompt and offers; a destination opens its page and comes
# back to the same results; a typed query is searched after the pause. The
# query never reaches the log.
#   legacy_search.sh <KozunaTraveler> <fixture-api>
set -euo pipefail
app="$1"
api="$2"
# shellcheck source=tests/e2e/fixture_api.sh
source "$(dirname "$0")/fixture_api.sh" "$api"

# run COMMAND...: a fresh launch that runs the commands, its output in $work/out.
run() {
  printf '%s\n' "$@" quit | "$app" --api-host "$KOZ_API_HOST" --skip-tutorial >"$work/out" 2>&1
}

# The walk: a link's search, a destination and back, a typed query (wait 2:
# it goes out after a typing pause).
run 'open koz://search?q=오사카' screen 'tap item 1.2/0.0' screen back screen 'tap search.query' \
  'type search.query 교토' 'wait 2' screen 'tap search.back' screen
refuse 'tap:'
shows 1 'KOZSearchViewController'
shows 1 'field "오사카" #search.query'
shows 1 'item 0.0/0.1 "오사카 야경"'
shows 1 'item 1.2/0.0 "오사카 일본"'
shows 1 '"오사카 숙소를 찾으시나요? · 숙소 검색하기"'
shows 1 '"오사카 · 오사카 도톤보리 야경 워킹 투어'
shows 2 'KOZCountryCityViewController'
shows 3 'item 1.2/0.0 "오사카 일본"'
shows 4 'field "오사카교토" #search.query'
lacks 4 'item 1.2/0.0' # the default answer has no destinations
shows 5 'KOZMainV2ViewController "홈"'
refuse '교토' "$work/traveler.log"
refuse '%EA%B5%90' "$work/traveler.log"

# A suggested query finds the offers that show every word of it.
run 'open koz://search?q=오사카' 'tap item 0.0/0.1' screen
refuse 'tap:'
shows 1 'field "오사카 야경" #search.query'
shows 1 '"오사카 · 오사카 도톤보리 야경 워킹 투어'
lacks 1 '유니버설 스튜디오 재팬 입장권'

# A typed query with a destination: its accommodation prompt opens the
# destination's hotel page in the in-app web view (wait 2: the typing pause).
run 'open koz://search' 'type search.query 교토' 'wait 2' screen 'tap search.lodging' screen
refuse 'tap:'
shows 1 'item 0.0/0.1 "교토 가족여행"'
shows 1 'item 1.2/0.0 "교토 일본"'
shows 1 'button #search.lodging'
shows 2 'KOZWebViewController "교토 숙소 예약"'
shows 2 '/hotels/kyoto"'

# A country found first has its lodging page too, and a place is found by its
# English name in any case.
run 'open koz://search?q=일본' 'tap search.lodging' screen back 'open koz://search?q=kyoto' screen
refuse 'tap:'
shows 1 'KOZWebViewController "일본 숙소 예약"'
shows 1 '/hotels/japan"'
shows 2 'item 1.2/0.0 "교토 일본"'
shows 2 '교토 하루 가이드 투어'

# Opened empty: the nearby row and the popular cities, whose chip opens its page.
run 'open koz://search' screen 'tap 방콕' screen
refuse 'tap:'
shows 1 'row 0.0 "지금, 근처에서 할 수 있는 것"'
shows 1 'row 2.1 "인기 여행지"'
shows 2 'KOZCountryCityViewController'

echo "end-to-end: ok"

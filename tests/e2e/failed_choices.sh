#!/usr/bin/env bash
# End to end: a choice whose load failed is not applied, a failed load is
# never read as content, and one question is asked once. In one run, each
# choice on the guesthouses and the hot deals, and each of the accommodation
# searches, with the fixture API refusing it (POST /__fixture/failing with a
# refusal: the alert, once), cutting its answer off (no alert: a toast says
# the failure beside the rows, or the search says it in their place) or
# held past the client's 15-second time-out (kill -STOP), then answering:
# after a failure the header, the chips and the rows are those the list
# showed, a search says its failure and never "검색 결과가 없습니다.", the
# search key asks again, and every choice sends its request once.
#   failed_choices.sh <KozunaTraveler> <fixture-api>
set -euo pipefail
app="$1"
api="$2"
# shellcheck source=tests/e2e/fixture_api.sh
source "$(dirname "$0")/fixture_api.sh" "$api"
# shellcheck source=tests/e2e/held_api.sh
source "$(dirname "$0")/held_api.sh"

host="https://$KOZ_API_HOST"
lodgings=/v2/accommodations/lodgings
hotdeals=/v2/offers/hot-deal
refusal='요청하신 목록을 지금은 보여드릴 수 없습니다.'
# answers PATH off|refused|cut: the API's answers to PATH as the row has them.
answers() {
  local body='{"failing": false}'
  case "$2" in
    refused) body="{\"failing\": true, \"paths\": [\"$1\"], \"refusal\": \"$refusal\"}" ;;
    cut) body="{\"failing\": true, \"paths\": [\"$1\"]}" ;;
  esac
  curl -sk -X POST -H 'Content-Type: application/json' -d "$body" "$host/__fixture/failing" | grep -qF '"failing"' ||
    { echo "the API did not take the switch"; exit 1; }
}
asked() { grep -cF -e "[GET] $host$1\"" -e "[GET] $host$1?" "$work/traveler.log" || true; }
screens=0
# look COMMAND...: the commands fed, then a screen, waited for until it is
# printed whole: the command after it is echoed only once it has run.
look() {
  printf '%s\n' "$@" screen 'wait 0' >&3
  screens=$((screens + 1))
  printed '> wait 0' "$screens"
}
fail_row() { cat "$work/out"; echo "$1: $2"; exit 1; }
# check ROW PATH ASKED SHOWN LACKED: the row's screen (the last one) holds
# each line of SHOWN and none of LACKED (texts a line holds, "|" apart), and
# PATH was asked ASKED times in all.
check() {
  local row="$1" path="$2" count="$3" text
  IFS='|' read -ra texts <<<"$4"
  for text in "${texts[@]}"; do shown "$screens" | grep -qF -- "$text" || fail_row "$row" "missing: $text"; done
  IFS='|' read -ra texts <<<"$5"
  for text in "${texts[@]}"; do
    [[ -z "$text" ]] || ! shown "$screens" | grep -qF -- "$text" || fail_row "$row" "unexpected: $text"
  done
  (($(asked "$path") == count)) || fail_row "$row" "$path asked $(asked "$path") times, not $count"
}

osaka='row 3.0 "한인민박 · 오사카 난바 한인민박'
kyoto='row 3.1 "한인민박 · 교토 한인민박 기온점'
popular='item 2.0/0.1 "인기순"'
deal='row 3.0 "에어텔 · 오사카 에어텔 3일'
alert="alert \"\" \"$refusal\" [확인]"
# row | the path and its answers | the commands (";" apart) | how often the
# path was asked by then | what the screen then shows | what it does not
# (texts a line holds, ";" apart); the refusal's alert, where it comes, is
# said once.
rows=(
  "the guesthouses of Japan|$lodgings off|open koz://lodgings?country=japan|1|label \"일본\";$osaka;$kyoto|label \"오사카\""
  "Osaka refused|$lodgings refused|tap lodge.region;tap 오사카;wait 1;tap 확인|2|label \"일본\";$osaka;$kyoto|label \"오사카\""
  "by reviews refused|$lodgings refused|tap 인기순;tap 후기순;tap 확인|3|$popular;$osaka;$kyoto|\"후기순\""
  "by price cut|$lodgings cut|tap 인기순;tap 가격순|4|toast \"알 수 없는 오류입니다.\";$popular;$osaka;$kyoto|\"가격순\""
  "Kyoto answered|$lodgings off|tap lodge.region;tap 교토;wait 1|5|label \"교토\";$popular;row 3.0 \"한인민박 · 교토|오사카 난바"
  "the hot deals|$hotdeals off|open koz://hotdeals|1|label \"전체 지역\";item 2.0/0.1 \"카테고리\";$deal|label \"일본 전체\""
  "the tours refused|$hotdeals refused|tap 카테고리;tap 투어;tap 확인|2|item 2.0/0.1 \"카테고리\";$deal|\"투어\""
  "Japan refused|$hotdeals refused|tap hotdeal.area.parent;tap 일본;tap 확인|3|label \"전체 지역\";$deal|label \"일본 전체\""
  "by price cut|$hotdeals cut|tap 인기순;tap 가격순|4|toast \"알 수 없는 오류입니다.\";item 2.0/0.2 \"인기순\";$deal|\"가격순\""
  "Japan answered|$hotdeals off|tap hotdeal.area.parent;tap 일본|5|label \"일본 전체\";item 2.0/0.1 \"카테고리\";row 3.0 \"에어텔|전체 지역\""
)

feed_start "$app" --api-host "$KOZ_API_HOST" --skip-tutorial
for row in "${rows[@]}"; do
  IFS='|' read -r name switch commands times shows lacks <<<"$row"
  read -r path state <<<"$switch"
  answers "$path" "$state"
  alerts=$(grep -cxF -- "$alert" "$work/out" || true)
  IFS=';' read -ra each <<<"$commands"
  look "${each[@]}"
  check "$name" "$path" "$times" "${shows//;/|}" "${lacks//;/|}"
  said=$(($(grep -cxF -- "$alert" "$work/out" || true) - alerts))
  expected=0
  [[ "$state" == refused ]] && expected=1
  ((said == expected)) || fail_row "$name" "the refusal was said $said times"
done
answers / off

# A sort held past the time-out says its failure, keeps the order shown,
# and the next choice asks the list as it shows once the API answers.
look 'open koz://lodgings?country=japan'
lodged=$(asked "$lodgings")
hold "$fixture_api_pid"
# The tap waits ten seconds for its answer, the wait past the time-out.
look 'tap 인기순' 'tap 후기순' 'wait 8'
let_go
check "by reviews late" "$lodgings" "$((lodged + 1))" "$popular|$osaka" "\"후기순\""
# The toast came as the time-out fell, within the waits.
awk '$0 == "> tap 후기순" { late = 1 } late' "$work/out" | grep -qxF 'toast "요청시간이 오래되어 실패하였습니다."' ||
  fail_row "by reviews late" "the time-out was not said"
look 'tap lodge.region' 'tap 교토' 'wait 1'
check "Kyoto after the late one" "$lodgings" "$((lodged + 2))" "label \"교토\"|$popular" "\"후기순\"|오사카 난바"

# The hotel destination search refused, cut and late: its failure said,
# never nothing found; the search key asks the same text again.
search=/v2/accommodations/hotels/search
look 'open koz://accommodations/hotel' 'tap accommodation.destination'
# Each row another text: a text answered before is answered from there.
for row in "refused 도쿄 $refusal" "cut 오사카 알 수 없는 오류입니다." "late 교토 요청시간이 오래되어 실패하였습니다."; do
  read -r state text words <<<"$row"
  before=$(asked "$search")
  if [[ "$state" == late ]]; then
    hold "$fixture_api_pid"
    look 'clear hotelSearch.query' "type hotelSearch.query $text" 'wait 8' 'wait 8'
    let_go
  else
    answers "$search" "$state"
    look 'clear hotelSearch.query' "type hotelSearch.query $text" 'wait 2'
    answers "$search" off
  fi
  check "the hotel search $state" "$search" "$((before + 1))" "background \"$words\"" "검색 결과가 없습니다.|row 0.0"
  look 'press search'
  check "the hotel search $state, then the search key" "$search" "$((before + 2))" "row 0.0 \"$text" "$words|검색 결과가 없습니다."
done
look 'tap hotelSearch.cancel' 'tap hotelSearch.cancel' back

# The older search refused: its failure said; the search key asks again
# and its results show, never a blank screen.
answers /v2/search refused
look 'open koz://search?q=오사카' 'tap 확인'
searched=$(asked /v2/search)
check "the older search refused" /v2/search "$searched" "label \"$refusal\"" "여행 상품"
answers /v2/search off
look 'press search'
check "the older search, then the search key" /v2/search "$((searched + 1))" "item 1.2/0.0 \"오사카 일본\"|row 3.1 \"여행 상품\"" "$refusal"

printf '%s\n' quit >&3
exec 3>&-
wait "$runner" || true
runner=""
cat "$work/out"
echo "end-to-end: ok"

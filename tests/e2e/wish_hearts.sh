#!/usr/bin/env bash
# End to end: one wished set behind every heart. Signed in, one run of the
# console: each row of the table below taps the heart of an offer on one
# list (the home, the wish list's rows or its "함께 본 상품" strip, the city's
# offer list, the offer's page), a wish or an unwish, then reads the heart of
# the same offer on every one of them: each shows what was asked. Then a
# wish whose answer is cut off is held as asked on the home and the offer's
# page, and the wish list's city tab counts the rows it shows; and with the
# API stopped, a heart tapped while another offer's wish is on its first try
# is taken: both show as asked. The unit tests of the wish service, the
# cards and the wish-list tab hold the rest (the same offer's tap refused,
# another member's wish, a page read after its tab).
#   wish_hearts.sh <KozunaTraveler> <fixture-api>
set -euo pipefail
# shellcheck source=tests/e2e/scripts_run.sh
source "$(dirname "$0")/scripts_run.sh" "$1" "$2"
# shellcheck source=tests/e2e/held_api.sh
source "$(dirname "$0")/held_api.sh"

signed_in_run
host="$(grep -o 'https://127\.0\.0\.1:[0-9]*' "$home/traveler.log" | head -1)"
[[ -n "$host" ]] || { cat "$work/out"; echo "the run's API is not in its log"; exit 1; }

looks=0 waits=0
# look COMMAND...: the commands, then the screen, the $looks-th; returns once it is printed whole.
look() {
  looks=$((looks + 1))
  settled "$@" screen
}
# settled COMMAND...: the commands; returns once they have all run.
settled() {
  waits=$((waits + 1))
  printf '%s\n' "$@" 'wait 0' >&3
  printed '> wait 0' "$waits"
}
fail() { cat "$work/out"; echo "$1"; exit 1; }
# heart N TITLE: "on", "off" and the heart's index, of the first row or card
# of screen N whose texts hold TITLE whole (nothing when none shows it); the
# offer's page's own heart for TITLE "page".
heart() {
  shown "$1" | awk -v title="$2" '
    title == "page" && /#offerDetail\.wish/ { print (/_on\]/ ? "on" : "off"), "offerDetail.wish"; exit }
    want { if (/button \[img: /) print (/_on\]/ ? "on" : "off"), $NF; exit }
    /^ *(row|item) [0-9.\/]+ "/ && (index($0, "\"" title " · ") || index($0, " · " title " · ")) { want = 1 }'
}

osaka_list='open koz://offers?country=japan&city=osaka'
declare -A ids=([오사카 도톤보리 야경 워킹 투어]=101 [오사카 출발 아라시야마 당일치기 버스 투어]=103)
# show PLACE TITLE: the place's screen, for the offer of TITLE.
show() {
  case "$1" in
    home) look 'tap 홈' ;;
    wishlist) look 'tap 위시리스트' ;;
    list) look "$osaka_list" ;;
    page) look "open koz://offers/${ids[$2]}" ;;
  esac
}
# leave PLACE: back from a screen the place opened.
leave() { if [[ "$1" == list || "$1" == page ]]; then printf '%s\n' back >&3; fi; }
# tap_heart PLACE TITLE: the offer's heart on that place, tapped.
tap_heart() {
  show "$1" "$2"
  local found
  found="$(heart "$looks" "$([[ "$1" == page ]] && echo page || echo "$2")")"
  [[ -n "$found" ]] || fail "no heart of $2 on the $1"
  at="${found#* }"
  # The home's cards and the wish list's strip lie under the tab bar until
  # the list is scrolled; a strip's third card past the screen's side until
  # the strip is swiped.
  if [[ "$1" == home || "$at" == 2.2/* ]]; then printf '%s\n' scroll >&3; fi
  if [[ "$at" =~ ^([0-9]+\.[0-9]+)/0\.[2-9]:1$ ]]; then printf '%s\n' "scroll right ${BASH_REMATCH[1]}" >&3; fi
  printf '%s\n' "tap $at" >&3
}

# place title wished-after-the-taps [taps]: the table.
rows=(
  "wishlist|오사카 도톤보리 야경 워킹 투어|off"
  "home|오사카 도톤보리 야경 워킹 투어|on"
  "list|오사카 도톤보리 야경 워킹 투어|off"
  "wishlist|오사카 도톤보리 야경 워킹 투어|on"
  "page|오사카 도톤보리 야경 워킹 투어|off"
  "list|오사카 도톤보리 야경 워킹 투어|on"
  "wishlist|오사카 출발 아라시야마 당일치기 버스 투어|on"
  "home|오사카 출발 아라시야마 당일치기 버스 투어|off"
  "page|오사카 출발 아라시야마 당일치기 버스 투어|on"
  "wishlist|오사카 출발 아라시야마 당일치기 버스 투어|off"
  "wishlist|오사카 출발 아라시야마 당일치기 버스 투어|off|2"
)
failures=0
for row in "${rows[@]}"; do
  IFS='|' read -r place title wished taps <<<"$row"
  tap_heart "$place" "$title"
  # A second tap on the same heart takes the change back.
  if [[ "${taps:-1}" == 2 ]]; then printf '%s\n' "tap $at" >&3; fi
  leave "$place"
  for where in home wishlist list page; do
    show "$where" "$title"
    got="$(heart "$looks" "$([[ "$where" == page ]] && echo page || echo "$title")")"
    got="${got%% *}"
    leave "$where"
    # The wish list lists a wished offer among its rows; an unwished one may
    # show on its strip, or nowhere.
    if [[ "$got" != "$wished" && ! ("$where" == wishlist && -z "$got" && "$wished" == off) ]]; then
      echo "  after the $place's heart of $title: the $where's reads ${got:-no heart}, not $wished"
      failures=$((failures + 1))
    fi
  done
done
((failures == 0)) || fail "$failures hearts do not show the wished set"

# city_tab N / city_rows N: the count the first city's tab says on screen N, and its rows of wishes.
city_tab() { shown "$1" | sed -n 's/^  item 0\.0 "오사카 · \([0-9]*\)".*/\1/p' | head -1; }
city_rows() { shown "$1" | grep -cE '^  row 1\.[0-9]+ "[^"]* · [^"]* · ' || true; }

# A wish whose answers are cut off: held as asked on every heart, and the tab counts the rows.
answers_cut '{"failing": true, "paths": ["/v2/wishlists"]}'
tap_heart wishlist '오사카 출발 아라시야마 당일치기 버스 투어'
printed 'alert "" "요청 결과를 확인하고 있습니다." [확인]'
printf '%s\n' 'tap 확인' >&3
answers_cut '{"failing": false}'
show home
[[ "$(heart "$looks" '오사카 출발 아라시야마 당일치기 버스 투어')" == on* ]] || fail "the home does not show the held wish"
show page '오사카 출발 아라시야마 당일치기 버스 투어'
leave page
[[ "$(heart "$looks" page)" == on* ]] || fail "the offer's page does not show the held wish"
show wishlist
[[ -n "$(city_tab "$looks")" && "$(city_tab "$looks")" == "$(city_rows "$looks")" ]] ||
  fail "the city's tab counts $(city_tab "$looks") over $(city_rows "$looks") rows"

# The API stopped: a heart tapped while another offer's wish is on its first try is taken.
show home
first="$(heart "$looks" '오사카 도톤보리 야경 워킹 투어')" second="$(heart "$looks" '유니버설 스튜디오 재팬 입장권')"
[[ -n "$first" && -n "$second" ]] || fail "the home's cards are not there"
settled scroll
# Each tap waits on its request until the console gives up on it (10 s): the
# first is still on its first try (15 s) when the second is sent.
hold "$api_pid"
settled "tap ${first#* }" "tap ${second#* }"
let_go
look
[[ "$(heart "$looks" '오사카 도톤보리 야경 워킹 투어')" != "${first%% *}"* ]] || fail "the first heart does not show as asked"
[[ "$(heart "$looks" '유니버설 스튜디오 재팬 입장권')" != "${second%% *}"* ]] ||
  fail "the heart tapped while another wish was on its first try took nothing"
printf '%s\n' quit >&3
exec 3>&-
wait "$runner" || true
runner=""
cat "$work/out"
echo "end-to-end: ok"

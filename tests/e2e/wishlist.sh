#!/usr/bin/env bash
# End to end: signed in, the wish-list tab shows a page per wished city; a
# city's page shows its travel dates and offers, pages on when scrolled and
# shows the offers viewed with them; its date button opens the calendar on
# the stored dates; deleting all asks twice, then toasts and reloads without
# the city, whose offers are gone; the other city's tab opens its page.
# Travel dates saved on the city's own page are the dates its page and its
# wish-list page show, and deleted there they are gone from both.
#   wishlist.sh <KozunaTraveler> <fixture-api>
set -euo pipefail
# shellcheck source=tests/e2e/scripts_run.sh
source "$(dirname "$0")/scripts_run.sh" "$1" "$2"

KOZ_DEVICE_NOW=2026-12-17T13:50:00+09:00 KOZ_RUN_SIGNED_IN=1 KOZ_RUN_NO_SETUP=1 KOZ_BUILD_DIR="$build" KOZ_HOME="$work/home" \
  "$root/scripts/run" \
  'tap 위시리스트' screen 'tap wishCity.calendar' screen back \
  'tap wishCity.deleteAll' 'tap 전체 삭제하기' 'tap 확인' screen 'tap 도쿄' screen quit >"$work/out" 2>&1
cat "$work/out"
# A run on a new data folder starts from the fixtures again, the deleted city's offers there to page through.
KOZ_DEVICE_NOW=2026-12-17T13:50:00+09:00 KOZ_RUN_SIGNED_IN=1 KOZ_RUN_NO_SETUP=1 KOZ_BUILD_DIR="$build" KOZ_HOME="$work/home2" \
  "$root/scripts/run" \
  'tap 위시리스트' scroll screen quit >"$work/out2" 2>&1
cat "$work/out2"
# A wish taken back reloads the tabs when the tab shows again: the first
# city's tab still draws itself chosen, though the reload cleared the menu's selection.
KOZ_DEVICE_NOW=2026-12-17T13:50:00+09:00 KOZ_RUN_SIGNED_IN=1 KOZ_RUN_NO_SETUP=1 KOZ_BUILD_DIR="$build" KOZ_HOME="$work/home3" \
  "$root/scripts/run" \
  'tap 위시리스트' 'tap 1.0:1' 'tap 홈' 'tap 위시리스트' screen quit >"$work/out3" 2>&1
cat "$work/out3"
grep -qxF '  item 0.0 "오사카 · 2" (selected)' "$work/out3" || { echo "the reloaded menu shows no chosen tab"; exit 1; }
grep -qxF '  item 0.1 "도쿄 · 0"' "$work/out3" || { echo "the other tab prints as chosen"; exit 1; }

# What the screen printed after the n-th "> screen".
shown() { awk -v n="$1" '/^> / { if ($0 == "> screen") seen++; inside = (seen == n && $0 == "> screen"); next } inside' "$work/out"; }

shown 1 | grep -qF '  row 0.0 "여행 일정 · 27.01.10 ~ 27.01.12"' || { echo "the page has not its travel dates"; exit 1; }
shown 1 | grep -qF 'button #wishCity.calendar' || { echo "no date button"; exit 1; }
shown 1 | grep -qF '오사카 도톤보리 야경 워킹 투어' || { echo "the wished offers are not listed"; exit 1; }
shown 1 | grep -qF 'item 0.0 "오사카 · 3"' || { echo "no tab for the city"; exit 1; }
shown 2 | grep -qxF 'KOZOffersListCalendarViewController' || { echo "the date button did not open the calendar"; exit 1; }
shown 2 | grep -qF 'label "1월 10일 (일) - 1월 12일 (화)"' || { echo "the calendar did not open on the stored dates"; exit 1; }
grep -qF '오사카 주유패스 1일권' "$work/out2" || { echo "the second page did not load"; exit 1; }
grep -qF '"오사카 여행자가 함께 본 상품 · 상품 더보기"' "$work/out2" || { echo "the recommendations are not shown"; exit 1; }
if shown 3 | grep -qF '"오사카 · '; then echo "the deleted city is still listed"; exit 1; fi
shown 3 | grep -qF 'item 0.0 "도쿄 · ' || { echo "the other city lost its tab"; exit 1; }
shown 4 | grep -qF '"도쿄 여행자가 함께 본 상품 · 상품 더보기"' || { echo "the second city's tab did not open its page"; exit 1; }
grep -qxF 'sheet [취소 | 전체 삭제하기]' "$work/out" || { echo "no delete-all sheet"; exit 1; }
grep -qxF 'alert "" "오사카 여행 (3개의 상품) 리스트를 모두 삭제 하시겠습니까?" [취소 | 확인]' "$work/out" ||
  { echo "no confirmation"; exit 1; }
grep -qxF 'toast "리스트가 삭제되었습니다."' "$work/out" || { echo "the deletion was not toasted"; exit 1; }

planned() {
  KOZ_DEVICE_NOW=2026-12-17T13:50:00+09:00 KOZ_RUN_SIGNED_IN=1 KOZ_RUN_NO_SETUP=1 KOZ_BUILD_DIR="$build" \
    KOZ_HOME="$(mktemp -d "$work/plan.XXXXXX")" "$root/scripts/run" 'open koz://cities/osaka' 'tap place.calendar' "$@" screen \
    back 'tap 위시리스트' screen quit >"$work/out" 2>&1
  cat "$work/out"
}
planned 'tap 20' 'tap 22' 'tap calendar.save'
grep -qxF 'toast "여행일정을 등록하였습니다."' "$work/out" || { echo "the saved dates were not toasted"; exit 1; }
shown 1 | grep -qF 'row 0.0 "일본 · 오사카 · 1월20일 - 1월22일"' || { echo "the city's page lost its saved dates"; exit 1; }
shown 2 | grep -qF '  row 0.0 "여행 일정 · 27.01.20 ~ 27.01.22"' || { echo "the wish list lost the city's saved dates"; exit 1; }
planned 'tap 일정 삭제' 'tap 삭제하기'
shown 1 | grep -qF 'row 0.0 "일본 · 오사카 · 여행일정 등록"' || { echo "the city's page kept its deleted dates"; exit 1; }
shown 2 | grep -qF '  row 0.0 "여행 일정 · 언제 떠나시나요?"' || { echo "the wish list kept the city's deleted dates"; exit 1; }
echo "end-to-end: ok"

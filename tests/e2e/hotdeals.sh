#!/usr/bin/env bash
# End to end: the hot-deal list opens from its link with its title, banner,
# chips and deals and the area bar; the top-area sheet lists every area and a
# choice shows that area with its sub-area part; the sub-area sheet starts
# with the area's whole and a choice shows the sub-area; the category chip
# opens its sheet.
#   hotdeals.sh <KozunaTraveler> <fixture-api>
set -euo pipefail
# shellcheck source=tests/e2e/scripts_run.sh
source "$(dirname "$0")/scripts_run.sh" "$1" "$2"

KOZ_RUN_NO_SETUP=1 KOZ_BUILD_DIR="$build" KOZ_HOME="$work/home" "$root/scripts/run" \
  'open koz://hotdeals' screen 'tap hotdeal.area.parent' screen 'tap 일본' screen \
  'tap hotdeal.area.child' screen 'tap 오사카' screen 'tap 카테고리' screen quit >"$work/out" 2>&1
cat "$work/out"

# What the screen printed after the n-th "> screen".
shown() { awk -v n="$1" '/^> / { if ($0 == "> screen") seen++; inside = (seen == n && $0 == "> screen"); next } inside' "$work/out"; }

shown 1 | grep -qxF 'KOZHotdealsViewController' || { echo "the hot-deal list did not open"; exit 1; }
shown 1 | grep -qF 'row 0.0 "에어텔"' || { echo "the title row is missing"; exit 1; }
shown 1 | grep -qF '"인기순"' || { echo "the sort chip is missing"; exit 1; }
shown 1 | grep -qF 'label "전체 지역"' || { echo "the area bar does not show every area"; exit 1; }
shown 2 | grep -qxF 'KOZChooseItemListViewController' || { echo "the area sheet did not open"; exit 1; }
shown 2 | grep -qF 'row 0.2 "태국"' || { echo "the area sheet does not list every area"; exit 1; }
shown 3 | grep -qF 'label "일본 전체"' || { echo "the sub-area part does not show the area's whole"; exit 1; }
shown 4 | grep -qF 'row 0.0 "일본 전체"' || { echo "the sub-area sheet does not start with the area's whole"; exit 1; }
shown 5 | grep -qF 'label "오사카"' || { echo "the chosen sub-area is not shown"; exit 1; }
shown 6 | grep -qF 'row 0.0 "카테고리 전체"' || { echo "the category sheet did not open"; exit 1; }
if grep -qF 'no fixture for' "$work/out"; then echo "a request had no fixture"; exit 1; fi
echo "end-to-end: ok"

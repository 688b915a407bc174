#!/usr/bin/env bash
# End to end: the theme list shows the themes of both pages from the fixture
# API and a tapped theme opens its offer list; the tour-and-ticket home shows
# its popular cities and offers and, scrolled, its themes and navigation view;
# its event banners slide on and a tapped one opens its link.
#   themes.sh <KozunaTraveler> <fixture-api>
set -euo pipefail
# shellcheck source=tests/e2e/scripts_run.sh
source "$(dirname "$0")/scripts_run.sh" "$1" "$2"

# wait 7.2: the banner pager's timer turns to the next banner.
KOZ_RUN_NO_SETUP=1 KOZ_BUILD_DIR="$build" KOZ_HOME="$work/home" "$root/scripts/run" \
  'open koz://themes' screen 'tap 야경 투어' screen \
  'open koz://experiences' screen scroll screen \
  'open koz://experiences' 'wait 7.2' screen 'tap 1.1/0.2' screen quit >"$work/out" 2>&1
cat "$work/out"

# What the screen printed after the n-th "> screen".
shown() { awk -v n="$1" '/^> / { if ($0 == "> screen") seen++; inside = (seen == n && $0 == "> screen"); next } inside' "$work/out"; }

shown 1 | grep -qxF 'KOZThemeListViewController "테마여행"' || { echo "the theme list did not open"; exit 1; }
shown 1 | grep -qF '"야경 투어 · 밤이 더 아름다운 도시들"' || { echo "the first page is missing"; exit 1; }
shown 1 | grep -qF '"미술관 산책 · 명화 앞에서 듣는 이야기"' || { echo "the second page did not follow"; exit 1; }
shown 2 | grep -qxF 'KOZOfferListV3ViewController' || { echo "the theme did not open its offers"; exit 1; }
shown 3 | grep -qxF 'KOZTourTicketViewController' || { echo "the tour-and-ticket home did not open"; exit 1; }
shown 3 | grep -qF 'item 1.0/0.0 "오사카"' || { echo "the popular cities are missing"; exit 1; }
shown 4 | grep -qF '"야경 투어 · 밤이 더 아름다운 도시들"' || { echo "the themes are missing"; exit 1; }
shown 4 | grep -qF '#tourTicket.navigation.right' || { echo "the navigation view did not show"; exit 1; }
shown 5 | grep -qF 'item 1.1/0.2' || { echo "the event banners did not slide"; exit 1; }
shown 6 | grep -qxF 'KOZHotdealsViewController' || { echo "the second banner did not open its link"; exit 1; }
shown 6 | grep -qF '"1 / 2"' || { echo "the hot-deal banner counter is missing"; exit 1; }
echo "end-to-end: ok"

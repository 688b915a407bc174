#!/usr/bin/env bash
# End to end: the guesthouse list of Japan opens from its link with its title,
# chips and guesthouses; the sort chip's sheet reorders it (page 1 asked with
# the new order); the region chooser opens the picker and a city reloads the
# list half a second later with that city.
#   lodgings.sh <KozunaTraveler> <fixture-api>
set -euo pipefail
# shellcheck source=tests/e2e/scripts_run.sh
source "$(dirname "$0")/scripts_run.sh" "$1" "$2"

KOZ_RUN_NO_SETUP=1 KOZ_BUILD_DIR="$build" KOZ_HOME="$work/home" "$root/scripts/run" \
  'open koz://lodgings?country=japan' screen 'tap 인기순' screen 'tap 후기순' screen \
  'tap lodge.region' screen 'tap 도쿄' screen quit >"$work/out" 2>&1
cat "$work/out"

# What the screen printed after the n-th "> screen".
shown() { awk -v n="$1" '/^> / { if ($0 == "> screen") seen++; inside = (seen == n && $0 == "> screen"); next } inside' "$work/out"; }

shown 1 | grep -qxF 'KOZKoreanLodgeViewController' || { echo "the guesthouse list did not open"; exit 1; }
shown 1 | grep -qF 'row 0.0 "한인민박"' || { echo "the title row is missing"; exit 1; }
shown 1 | grep -qF '"인기순"' || { echo "the sort chip is missing"; exit 1; }
shown 1 | grep -qF '오사카 난바 한인민박' || { echo "the guesthouses are not listed"; exit 1; }
shown 1 | grep -qF '#lodge.region' || { echo "the region chooser is not shown"; exit 1; }
shown 2 | grep -qxF 'KOZOffersListOrderingViewController' || { echo "the sort sheet did not open"; exit 1; }
shown 3 | grep -qF '"후기순"' || { echo "the chosen order is not shown"; exit 1; }
shown 4 | grep -qxF 'KOZSelectRegionViewController' || { echo "the region picker did not open"; exit 1; }
shown 4 | grep -qF '"일본 전체"' || { echo "the picker has no all-regions row"; exit 1; }
shown 5 | grep -qF '도쿄 한인민박 신주쿠점' || { echo "the chosen city was not listed"; exit 1; }
if shown 5 | grep -qF '오사카 난바 한인민박'; then echo "the chosen city lists another city's guesthouse"; exit 1; fi
shown 5 | grep -qF 'label "도쿄"' || { echo "the chooser does not show the city"; exit 1; }
if grep -qF 'no fixture for' "$work/out"; then echo "a request had no fixture"; exit 1; fi
echo "end-to-end: ok"

#!/usr/bin/env bash
# End to end: an offer's photo opens the gallery on that photo, which prints
# the photo it shows and the title its offer page gave it; `scroll left|right`
# turns the photos from the one tapped, and a gallery of one photo does not
# turn. Closing it leaves nothing drawn as chosen on the offer's page.
#   gallery.sh <KozunaTraveler> <fixture-api>
set -euo pipefail
app="$1"
api="$2"
# shellcheck source=tests/e2e/fixture_api.sh
source "$(dirname "$0")/fixture_api.sh" "$api"

# Offer 101 has three photos; its first opens the gallery on photo 1.
printf '%s\n' 'open koz://offers/101' 'tap item 0.0' screen 'scroll right' screen 'scroll left' 'scroll left' \
  'tap gallery.close' screen quit >"$work/commands"
"$app" --api-host "$KOZ_API_HOST" --skip-tutorial <"$work/commands" >"$work/out" 2>&1
cat "$work/out"
refuse 'tap:'
after 'tap item 0.0' | grep -qxF 'presented GalleryViewController "사진 (1 / 3)"' ||
  { echo "the gallery did not open with its title"; exit 1; }
screen 1 | grep -qxF '  photo 1 of 3' || { echo "the gallery does not print the photo it opened on"; exit 1; }
shows 1 'label "사진 (1 / 3)"'
shows 1 'button [img: btn_reviewevent_close] #gallery.close'
[[ "$(after 'scroll right')" == 'photo 2 of 3' ]] || { echo "the gallery did not turn to its second photo"; exit 1; }
screen 2 | grep -qxF '  photo 2 of 3' || { echo "the gallery does not show its second photo"; exit 1; }
shows 2 'label "사진 (2 / 3)"'
[[ "$(after 'scroll left')" == 'photo 1 of 3' ]] || { echo "the gallery did not turn back to its first photo"; exit 1; }
# The second `scroll left` is the one after the first.
[[ "$(awk '/^> scroll left$/ { n++ } n == 2 && !/^> / { print } n == 2 && /^> tap/ { exit }' "$work/out")" == \
  'scroll: already at the first photo' ]] || { echo "the gallery turned before its first photo"; exit 1; }
shows 3 'KOZNewOfferDetailViewController'
lacks 3 'GalleryViewController'
lacks 3 '(selected)'

# Offer 202 has one photo: its gallery never turns.
printf '%s\n' 'open koz://offers/202' 'tap item 0.0' 'scroll right' 'scroll left' screen quit >"$work/commands"
"$app" --api-host "$KOZ_API_HOST" --skip-tutorial <"$work/commands" >"$work/out" 2>&1
cat "$work/out"
[[ "$(after 'scroll right')" == 'scroll: already at the last photo' ]] || { echo "a gallery of one photo turned"; exit 1; }
[[ "$(after 'scroll left')" == 'scroll: already at the first photo' ]] || { echo "a gallery of one photo turned"; exit 1; }
screen 1 | grep -qxF '  photo 1 of 1' || { echo "the gallery of one photo left it"; exit 1; }
shows 1 'label "사진 (1 / 1)"'
echo "end-to-end: ok"

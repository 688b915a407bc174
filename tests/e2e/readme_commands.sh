#!/usr/bin/env bash
# The README's list of commands and the console's full reference
# (traveler/app/console/README.md) each list exactly the console's commands:
# the name and arguments of every form `help` prints, no more and no fewer.
#   readme_commands.sh <KozunaTraveler> <fixture-api>
set -euo pipefail
app="$1"
# shellcheck source=tests/e2e/fixture_api.sh
source "$(dirname "$0")/fixture_api.sh" "$2"
docs="$(dirname "$0")/../.."

printf '%s\n' help quit | "$app" --api-host "$KOZ_API_HOST" --skip-tutorial >"$work/out" 2>&1
# help: "  <name> <arguments>  <one line of help>", the form ending at two spaces.
awk '/^> help$/ { on = 1; next } on && /^> / { exit } on && /^  [^ ]/ { sub(/^  /, ""); sub(/  .*/, ""); print }' \
  "$work/out" | sort >"$work/help"
[[ -s "$work/help" ]] || { cat "$work/out"; echo "help printed no commands"; exit 1; }

status=0
for document in README.md traveler/app/console/README.md; do
  # Every `form` in the first cell of the rows of the document's command table.
  awk '/^\| command \| what/ { on = 1; next } on && !/^\|/ { exit } on && !/^\|---/ { print }' "$docs/$document" |
    sed -e 's/\\|/\x01/g' | cut -d'|' -f2 | grep -o '`[^`]*`' | tr -d '`' | tr '\001' '|' | sort >"$work/listed"
  if ! diff -u --label help "$work/help" --label "$document" "$work/listed"; then
    echo "the command table of $document and the console's commands differ"
    status=1
  fi
done
exit "$status"

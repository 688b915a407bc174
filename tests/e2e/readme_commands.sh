#!/usr/bin/env bash
# The README's command table lists exactly the console's commands: the name
# and arguments of every form `help` prints, no more and no fewer.
#   readme_commands.sh <KozunaTraveler> <fixture-api>
set -euo pipefail
app="$1"
# shellcheck source=tests/e2e/fixture_api.sh
source "$(dirname "$0")/fixture_api.sh" "$2"
readme="$(dirname "$0")/../../README.md"

printf '%s\n' help quit | "$app" --api-host "$KOZ_API_HOST" --skip-tutorial >"$work/out" 2>&1
# help: "  <name> <arguments>  <one line of help>", the form ending at two spaces.
awk '/^> help$/ { on = 1; next } on && /^> / { exit } on && /^  [^ ]/ { sub(/^  /, ""); sub(/  .*/, ""); print }' \
  "$work/out" | sort >"$work/help"
# README: every `form` in the first cell of the command table's rows.
awk '/^\| command \| what/ { on = 1; next } on && !/^\|/ { exit } on && !/^\|---/ { print }' "$readme" |
  sed -e 's/\\|/\x01/g' | cut -d'|' -f2 | grep -o '`[^`]*`' | tr -d '`' | tr '\001' '|' | sort >"$work/readme"

[[ -s "$work/help" ]] || { cat "$work/out"; echo "help printed no commands"; exit 1; }
if ! diff -u --label help "$work/help" --label README.md "$work/readme"; then
  echo "the README's command table and the console's commands differ"
  exit 1
fi

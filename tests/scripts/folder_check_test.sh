#!/usr/bin/env bash
# The folder check passes on the tree; it fails, naming the folder and its
# count, on a folder of more than 40 sources and headers, and stays quiet at
# 40, where READMEs and data files are beside them, and where a subfolder
# holds the rest. Runs on a temporary copy; the tree is never touched.
set -euo pipefail
# shellcheck source=tests/scripts/check_case_support.sh
source "$(dirname "$0")/check_case_support.sh"

"$root/scripts/check-folders" --root "$root" >"$work/out.txt" 2>&1 || fail "the tree breaks its own folder rule: $(cat "$work/out.txt")"

# plant FOLDER COUNT ENDING: COUNT files named Planted<n><ENDING> in FOLDER.
plant() {
  local folder="$work/tree/$1" count="$2" ending="$3" n
  mkdir -p "$folder"
  for ((n = 1; n <= count; n++)); do : >"$folder/Planted$n$ending"; done
}

# Each case: a name for it, the plantings (folder count ending, one per
# line), and the folder the check must name, or "quiet".
folder_case() {
  local name="$1" plantings="$2" expected="$3" folder count ending status=0
  fresh_copy traveler platform KOZNetworkManager tools tests benchmarks scripts
  while read -r folder count ending; do
    [[ -n "$folder" ]] && plant "$folder" "$count" "$ending"
  done <<<"$plantings"
  "$work/tree/scripts/check-folders" --root "$work/tree" >"$work/out.txt" 2>&1 || status=$?
  if [[ "$expected" == quiet ]]; then
    ((status == 0)) || fail "$name: refused (status $status): $(cat "$work/out.txt")"
  elif ((status != 1)); then
    fail "$name: passed the check (status $status)"
  elif ! grep -q "^$expected: " "$work/out.txt"; then
    fail "$name: the report does not name $expected: $(cat "$work/out.txt")"
  fi
}

folder_case SourcesPastTheLimit "traveler/features/alpha 41 .cpp" traveler/features/alpha
folder_case SourcesAndHeadersPastTheLimit "traveler/features/alpha 21 .cpp
traveler/features/alpha 20 .h" traveler/features/alpha
folder_case TestsPastTheLimit "tests/traveler/features/alpha 41 Tests.cpp" tests/traveler/features/alpha
folder_case ToolsPastTheLimit "tools/alpha 41 .hpp" tools/alpha
folder_case AtTheLimit "traveler/features/alpha 20 .cpp
traveler/features/alpha 20 .h" quiet
folder_case ReadmeAndDataApart "traveler/features/alpha 40 .cpp
traveler/features/alpha 30 .json
traveler/features/alpha 1 README.md" quiet
folder_case SubfolderCountsApart "traveler/features/alpha 40 .cpp
traveler/features/alpha/rows 40 .cpp" quiet
folder_case OutsideTheSourcesApart "docs/alpha 41 .cpp" quiet

finish "folder check"

#!/usr/bin/env bash
# The line cap passes on the tree; on a small tree of its own it fails,
# naming the file and its length, on any source of the program, its tools or
# its platform past the cap, whatever its ending or subfolder, and passes on
# what is not source (documents, the build's lists, the bundled resources,
# binary files) however long. The tree is never touched.
set -euo pipefail
# shellcheck source=tests/scripts/check_case_support.sh
source "$(dirname "$0")/check_case_support.sh"

"$root/scripts/check-line-cap" --root "$root" >"$work/out.txt" 2>&1 ||
  fail "the tree breaks its own line cap: $(cat "$work/out.txt")"

# Each row: the case, the file planted beside one short source, its lines,
# whether it is text or binary, and the check's exit status.
while IFS='|' read -r name file lines kind expected; do
  rm -rf "$work/tree"
  mkdir -p "$work/tree/traveler/app" "$(dirname "$work/tree/$file")"
  printf 'int main() { return 0; }\n' >"$work/tree/traveler/app/main.cpp"
  if [[ "$kind" == binary ]]; then
    for ((i = 0; i < lines; i++)); do printf '\x89PNG\x00\n'; done >"$work/tree/$file"
  else
    for ((i = 0; i < lines; i++)); do printf 'int value%d = 0;\n' "$i"; done >"$work/tree/$file"
  fi
  status=0
  "$root/scripts/check-line-cap" --root "$work/tree" >"$work/out.txt" 2>&1 || status=$?
  if ((status != expected)); then
    fail "$name: exit $status, not $expected: $(cat "$work/out.txt")"
  elif ((expected == 1)) && ! grep -qx "$file: $lines lines, past the cap of 800" "$work/out.txt"; then
    fail "$name: the report does not name $file and its length: $(cat "$work/out.txt")"
  fi
done <<'CASES'
a source past the cap|traveler/features/alpha/KOZAlphaViewController.cpp|801|text|1
a source at the cap|traveler/features/alpha/KOZAlphaViewController.cpp|800|text|0
a header of the framework|KOZNetworkManager/KOZNetworkManagerDefine.h|900|text|1
a source in a folder named tests|traveler/features/alpha/tests/KOZAlphaTests.cpp|801|text|1
a header in a folder named build|platform/build/Generated.h|801|text|1
a tool's source of another ending|tools/fixture-api/world/Routes.cc|801|text|1
an included part of no usual ending|platform/foundation/values/Table.inc|801|text|1
a tool's script|tools/loopback/serve.py|801|text|1
a document|traveler/features/alpha/README.md|2000|text|0
the build's list|traveler/CMakeLists.txt|2000|text|0
a bundled fixture|traveler/resources/fixtures/world/offers.json|5000|text|0
a binary file|tools/fixture-api/photo.png|2000|binary|0
CASES

finish "line cap"

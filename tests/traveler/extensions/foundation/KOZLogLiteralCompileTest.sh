#!/usr/bin/env bash
# A log literal is written unmasked, so only the source may make one: each
# snippet below must fail to compile, and the control beside them must
# compile, so that a failure says the compiler refused the literal, not the
# include path. Run by CTest as log_literal_compile:
#   KOZLogLiteralCompileTest.sh <compiler> <source root> [compile options...]
set -uo pipefail
compiler="$1"
root="$2"
shift 2
# Options a generator expression left empty are no options.
options=()
for option in "$@"; do [[ -n "$option" ]] && options+=("$option"); done
set -- "${options[@]}"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT

compiles() {
  local name="$1" snippet="$2"
  shift 2
  printf '#include "traveler/extensions/foundation/KOZLog.h"\n#include <cstdio>\n%s\n' "$snippet" > "$work/$name.cpp"
  "$compiler" "$@" -fsyntax-only -I"$root" "$work/$name.cpp" 2> "$work/$name.err"
}

status=0
if ! compiles control 'void logged() { KOZLog(koz_log::Literal("api-token : null")); }' "$@"; then
  echo "the control did not compile:"; cat "$work/control.err"; exit 1
fi

# name | snippet: a literal made from a buffer filled at run time, and a
# literal changed once made.
while IFS='|' read -r name snippet; do
  [[ -z "$name" ]] && continue
  if compiles "$name" "$snippet" "$@"; then
    echo "compiled, but must not: $name"; status=1
  elif ! grep -q "Literal" "$work/$name.err"; then
    echo "$name failed for another reason:"; cat "$work/$name.err"; status=1
  else
    echo "refused: $name"
  fi
done <<'SNIPPETS'
StaticBufferFilledAtRunTime|char gLine[32]; void logged(int n) { std::snprintf(gLine, sizeof gLine, "token %d", n); KOZLog(koz_log::Literal(gLine)); }
LocalBufferFilledAtRunTime|void logged(int n) { char line[32]; std::snprintf(line, sizeof line, "token %d", n); KOZLog(koz_log::Literal(line)); }
AssignedAnotherLiteral|void logged() { koz_log::Literal line("api-token : null"); line = koz_log::Literal("token : x"); KOZLog(line); }
TextChangedOnceMade|void logged(const char* outside) { koz_log::Literal line("api-token : null"); line.text = outside; KOZLog(line); }
SNIPPETS
exit $status

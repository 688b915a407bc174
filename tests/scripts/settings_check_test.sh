#!/usr/bin/env bash
# The settings check passes on the tree; it fails, naming file and line, on a
# KOZ_ name read from the environment without a row of the settings table (a
# C++ read, a script's expansion or os.environ, a CMake ENV{}), stays quiet on
# a name that is only written or only mentioned in a comment, and fails on a
# row nothing reads and on a document without the table. Runs on a temporary
# copy; the tree is never touched.
set -euo pipefail
# shellcheck source=tests/scripts/check_case_support.sh
source "$(dirname "$0")/check_case_support.sh"

"$root/scripts/check-settings" --root "$root" >"$work/out.txt" 2>&1 || fail "the tree breaks its own settings table: $(cat "$work/out.txt")"

copy_tree() {
  fresh_copy traveler platform KOZNetworkManager tools benchmarks scripts tests docs .ci CMakeLists.txt
}

# Each case: a name for it, the file the line goes into, the line, and
# whether the check reports that file and line ("read") or nothing ("quiet").
plant_case() {
  local name="$1" file="$2" text="$3" expected="$4"
  copy_tree
  mkdir -p "$(dirname "$work/tree/$file")"
  printf '%s\n' "$text" >>"$work/tree/$file"
  local line status=0
  line=$(wc -l <"$work/tree/$file")
  "$work/tree/scripts/check-settings" --root "$work/tree" >"$work/out.txt" 2>&1 || status=$?
  case "$expected" in
    read)
      if ((status != 1)); then
        fail "$name: the unlisted read passed the check (status $status)"
      elif ! grep -q "^$file:$line: KOZ_PLANTED_SETTING is read from the environment but has no row" "$work/out.txt"; then
        fail "$name: the report does not name $file:$line: $(cat "$work/out.txt")"
      fi ;;
    quiet)
      ((status == 0)) || fail "$name: taken for a read (status $status): $(cat "$work/out.txt")" ;;
  esac
}

plant_case CppGetenv traveler/config/settings/KOZGlobals.cpp \
  'const char* planted() { return std::getenv("KOZ_PLANTED_SETTING"); }' read
plant_case CppNameHandedToAHelper platform/foundation/system/Device.cpp \
  'void planted(std::string& into) { readEnv("KOZ_PLANTED_SETTING", into); }' read
plant_case TestSupportRead tests/support/Planted.h \
  'inline bool planted() { return std::getenv("KOZ_PLANTED_SETTING") != nullptr; }' read
plant_case ShellExpansionWithDefault scripts/build \
  'planted="${KOZ_PLANTED_SETTING:-1}"' read
plant_case ShellPlainExpansion tests/e2e/planted.sh \
  'echo "$KOZ_PLANTED_SETTING"' read
plant_case PythonEnviron scripts/check-standalone \
  'planted = os.environ.get("KOZ_PLANTED_SETTING")' read
plant_case CMakeEnvironment tests/CMakeLists.txt \
  'if(DEFINED ENV{KOZ_PLANTED_SETTING})' read
plant_case CppComment traveler/config/settings/KOZGlobals.cpp \
  '// getenv("KOZ_PLANTED_SETTING") in a comment reads nothing.' quiet
plant_case CppWrite tests/support/Planted.h \
  'inline void planted() { setenv("KOZ_PLANTED_SETTING", "1", 1); unsetenv("KOZ_PLANTED_SETTING"); }' quiet
plant_case CppNameInsideAText traveler/config/settings/KOZGlobals.cpp \
  'const char* plantedHelp = "set KOZ_PLANTED_SETTING=1 to see more";' quiet
plant_case ShellAssignment scripts/build \
  'export KOZ_PLANTED_SETTING=1' quiet
plant_case ShellComment scripts/build \
  '# ${KOZ_PLANTED_SETTING} in a comment reads nothing.' quiet
plant_case UnitTestOwnSwitch tests/platform/Planted.cpp \
  'bool planted() { return std::getenv("KOZ_PLANTED_SETTING"); }' quiet

# A row nothing reads fails at its line, so the table holds only what is true.
copy_tree
awk '
  /^## / { inside = ($0 == "## Settings read from the environment") }
  { print }
  inside && !placed && /^\|---/ { print "| `KOZ_PLANTED_SETTING` | nothing | nobody |"; placed = 1 }
' "$root/docs/CONVENTIONS.md" >"$work/tree/docs/CONVENTIONS.md"
row=$(grep -n 'KOZ_PLANTED_SETTING' "$work/tree/docs/CONVENTIONS.md" | cut -d: -f1)
if "$work/tree/scripts/check-settings" --root "$work/tree" >"$work/out.txt" 2>&1; then
  fail "a row nothing reads passed the check"
elif ! grep -q "^docs/CONVENTIONS.md:$row: KOZ_PLANTED_SETTING has a row but nothing reads it" "$work/out.txt"; then
  fail "the unread row is not named at its line: $(cat "$work/out.txt")"
fi

# The same row with a read beside it passes.
printf 'planted="${KOZ_PLANTED_SETTING:-}"\n' >>"$work/tree/scripts/build"
"$work/tree/scripts/check-settings" --root "$work/tree" >"$work/out.txt" 2>&1 ||
  fail "a read with its row was refused: $(cat "$work/out.txt")"

# A document without the table stops the check.
copy_tree
sed -i 's/^## Settings read from the environment$/## Something else/' "$work/tree/docs/CONVENTIONS.md"
status=0
"$work/tree/scripts/check-settings" --root "$work/tree" >"$work/out.txt" 2>&1 || status=$?
((status == 2)) || fail "a missing table was let through (status $status): $(cat "$work/out.txt")"

finish "settings check"

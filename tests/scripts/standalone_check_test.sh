#!/usr/bin/env bash
# The standalone check compiles each chosen file alone: it fails, naming the
# file, on a header or a source that leans on an include only its unity
# batch or its includer supplies, and passes one that includes what it uses.
# By default it checks only what the branch changed since main, committed or
# not. What it cannot check (no flags for a file, a database it cannot read,
# a compiler it cannot run) exits 2, never 1. Runs on a small git tree of its own with a hand-written compile
# database, so it needs a compiler but no build; the tree is never touched.
set -euo pipefail
# shellcheck source=tests/scripts/check_case_support.sh
source "$(dirname "$0")/check_case_support.sh"

compiler="${CXX:-g++}"
tree="$work/tree"
build="$work/build"

# A tree of four files: a header and a source that include what they use,
# a header that uses std::string without <string>, and a source compiled
# only inside a unity batch, after a neighbour that included <vector> for it.
small_tree() {
  rm -rf "$tree" "$build"
  mkdir -p "$tree/scripts" "$tree/platform/good" "$tree/platform/lean" "$build/Unity"
  cp "$root/scripts/check-standalone" "$tree/scripts/"
  printf '#pragma once\n#include <string>\nstd::string greeting();\n' >"$tree/platform/good/Good.h"
  printf '#include "platform/good/Good.h"\nstd::string greeting() { return "hello"; }\n' >"$tree/platform/good/Good.cpp"
  printf '#pragma once\nstd::string leaning();\n' >"$tree/platform/lean/Leaning.h"
  printf '#include <vector>\nint first() { return 1; }\n' >"$tree/platform/lean/First.cpp"
  printf 'std::vector<int> second() { return {2}; }\n' >"$tree/platform/lean/Second.cpp"
  printf '#include "%s"\n#include "%s"\n' "$tree/platform/lean/First.cpp" "$tree/platform/lean/Second.cpp" \
    >"$build/Unity/unity_0_cxx.cxx"
  local flags="-std=c++20 -I$tree"
  cat >"$build/compile_commands.json" <<JSON
[
  {"directory": "$build", "file": "$tree/platform/good/Good.cpp",
   "command": "$compiler $flags -o good/Good.cpp.o -c $tree/platform/good/Good.cpp"},
  {"directory": "$build", "file": "$build/Unity/unity_0_cxx.cxx",
   "command": "$compiler $flags -o lean/unity_0_cxx.cxx.o -c $build/Unity/unity_0_cxx.cxx"}
]
JSON
  git -C "$tree" init -q -b main
  git -C "$tree" -c user.name=t -c user.email=t@t add -A
  git -C "$tree" -c user.name=t -c user.email=t@t commit -qm tree
}

# standalone_case NAME STATUS NAMED QUIET ARGS...: the check exits STATUS,
# names every file of NAMED ("--- <file> does not compile on its own") and
# none of QUIET (space-separated lists).
standalone_case() {
  local name="$1" expected="$2" named="$3" quiet="$4" status=0 file
  shift 4
  (cd "$tree" && scripts/check-standalone --build "$build" --jobs 2 "$@") >"$work/out.txt" 2>&1 || status=$?
  if ((status != expected)); then
    fail "$name: exit $status, not $expected: $(cat "$work/out.txt")"
    return
  fi
  for file in $named; do
    grep -qx -- "--- $file does not compile on its own" "$work/out.txt" ||
      fail "$name: $file not named: $(cat "$work/out.txt")"
  done
  for file in $quiet; do
    if grep -q -- "--- $file " "$work/out.txt"; then fail "$name: $file named: $(cat "$work/out.txt")"; fi
  done
}

small_tree
standalone_case "every file: the leaning header and the batch's source fail alone" 1 \
  "platform/lean/Leaning.h platform/lean/Second.cpp" "platform/good/Good.h platform/good/Good.cpp platform/lean/First.cpp" --all
standalone_case "files named that include what they use" 0 "" "" platform/good/Good.h platform/good/Good.cpp
standalone_case "a file named that the repository lacks" 2 "" "" platform/good/Missing.h

# Exit 2 whenever the check could not be made, as its usage says; a file it
# could not check is never reported as one that does not compile.
# unchecked_case NAME PATTERN ARGS...: with the database of $other, exit 2,
# no file named as failing to compile, and a line of the report matching
# PATTERN (extended).
unchecked_case() {
  local name="$1" pattern="$2"
  shift 2
  standalone_case "$name" 2 "" "platform/good/Good.h platform/good/Good.cpp platform/lean/Leaning.h" --build "$other" "$@"
  grep -qE -- "$pattern" "$work/out.txt" || fail "$name: no line matches /$pattern/: $(cat "$work/out.txt")"
}
other="$work/other"
mkdir -p "$other"
cat >"$other/compile_commands.json" <<JSON
[{"directory": "$build", "file": "/elsewhere/platform/good/Good.cpp",
  "command": "$compiler -std=c++20 -I/elsewhere -o good/Good.cpp.o -c /elsewhere/platform/good/Good.cpp"}]
JSON
unchecked_case "a compile database of another tree" \
  '^check-standalone: not checked: platform/good/Good.h: no compile command in .* for it or its folder$' \
  platform/good/Good.h
printf '[{"directory": "%s", "file": ' "$build" >"$other/compile_commands.json"
unchecked_case "a compile database that is no JSON" '^check-standalone: cannot read .*compile_commands.json' \
  platform/good/Good.h
sed "s|$compiler |/nonexistent/c++ |" "$build/compile_commands.json" >"$other/compile_commands.json"
unchecked_case "a compiler that cannot be run" '^check-standalone: not checked: platform/good/Good.cpp: cannot run /nonexistent/c\+\+' \
  platform/good/Good.cpp

# The branch's own change: a file committed on the branch and an untracked
# one are checked; a fault main already had is not the branch's.
small_tree
git -C "$tree" checkout -q -b topic
printf '#pragma once\n#include <string>\nstd::string greeting();\nstd::size_t size(const std::vector<int>&);\n' \
  >"$tree/platform/good/Good.h"
git -C "$tree" -c user.name=t -c user.email=t@t commit -qam "the header leans on <vector>"
printf '#pragma once\nstd::map<int, int> table();\n' >"$tree/platform/good/Untracked.h"
standalone_case "the branch's committed and untracked changes" 1 \
  "platform/good/Good.h platform/good/Untracked.h" "platform/lean/Leaning.h platform/lean/Second.cpp"
git -C "$tree" checkout -q platform/good/Good.h
git -C "$tree" -c user.name=t -c user.email=t@t revert --no-edit HEAD >/dev/null
rm "$tree/platform/good/Untracked.h"
standalone_case "a branch whose change compiles alone" 0 "" "platform/lean/Leaning.h platform/lean/Second.cpp"

# CI's check: every header of the tree, whatever changed, so a planted header
# that does not compile alone fails it though no change touched it; and the
# sources changed since the last commit a green run recorded.
commit_all() { git -C "$tree" -c user.name=t -c user.email=t@t commit -q "$@"; }
record="$work/state/green-commits"
small_tree
rm -f "$record"
standalone_case "no green run on record and a short history: every header and every source" 1 \
  "platform/lean/Leaning.h platform/lean/Second.cpp" "platform/good/Good.h platform/good/Good.cpp" \
  --since-green "$record"
(cd "$tree" && scripts/check-standalone --record-green "$record") || fail "the green run's commit is not recorded"
[[ "$(cat "$record")" == "$(git -C "$tree" rev-parse HEAD)" ]] || fail "the record does not hold HEAD: $(cat "$record")"
printf '\n// changed after the green run\n' >>"$tree/platform/good/Good.cpp"
commit_all -am "a source changes after the green run"
standalone_case "a green run on record: every header, and only the sources changed since" 1 \
  "platform/lean/Leaning.h" "platform/lean/Second.cpp platform/good/Good.cpp" --since-green "$record"
printf '#pragma once\n#include <string>\nstd::string leaning();\n' >"$tree/platform/lean/Leaning.h"
commit_all -am "the header includes what it uses"
standalone_case "every header and the changed sources compile alone" 0 "" "platform/lean/Second.cpp" \
  --since-green "$record"
# A commit of another history (a main written anew) is passed over for an
# older one HEAD descends from.
printf '%s\n' "$(git -C "$tree" rev-parse HEAD~2)" 0123456789abcdef0123456789abcdef01234567 >"$record"
printf '#pragma once\nstd::string leaningAgain();\n' >"$tree/platform/lean/Leaning.h"
standalone_case "a recorded commit that is no ancestor is passed over" 1 "platform/lean/Leaning.h" \
  "platform/lean/Second.cpp" --since-green "$record"
# No green run on record and a long history: the sources of the last 100
# commits of the first-parent line, not the older ones.
small_tree
for n in $(seq 100); do commit_all --allow-empty -m "commit $n"; done
rm -f "$record"
standalone_case "no green run on record: the sources of the last 100 commits only" 1 "platform/lean/Leaning.h" \
  "platform/lean/Second.cpp" --since-green "$record"
printf 'std::vector<int> second() { return {2}; }\n// touched\n' >"$tree/platform/lean/Second.cpp"
commit_all -am "the batch's source changes"
standalone_case "no green run on record: a source of the last 100 commits" 1 \
  "platform/lean/Leaning.h platform/lean/Second.cpp" "" --since-green "$record"
# The record keeps its newest lines only.
for n in $(seq 60); do printf '%040d\n' "$n"; done >"$record"
(cd "$tree" && scripts/check-standalone --record-green "$record") || fail "the green run's commit is not recorded"
[[ "$(wc -l <"$record")" -eq 50 && "$(tail -1 "$record")" == "$(git -C "$tree" rev-parse HEAD)" ]] ||
  fail "the record does not keep its newest 50 lines: $(wc -l <"$record") lines, last $(tail -1 "$record")"

finish "standalone check"

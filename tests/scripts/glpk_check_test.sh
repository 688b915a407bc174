#!/usr/bin/env bash
# The GLPK check passes on the tree; on a small tree of its own it fails,
# naming file and line, on a call of GLPK or an include of its header
# anywhere but the one file that holds its error hook, however the call is
# written, and passes on what calls nothing (a name in a comment or a
# literal, the opaque problem type, a longer name that merely holds
# "glp_"). Without that file it stops with 2. The tree is never touched.
set -euo pipefail
# shellcheck source=tests/scripts/check_case_support.sh
source "$(dirname "$0")/check_case_support.sh"

seam=platform/ui/layout/LevelledProgram.cpp

"$root/scripts/check-glpk" --root "$root" >"$work/out.txt" 2>&1 ||
  fail "the tree calls GLPK outside its seam: $(cat "$work/out.txt")"

# Each row: the case, the file planted beside the seam, its text (\n for a
# new line), and the line the check must name, or "quiet".
while IFS='|' read -r name file text expected; do
  [[ -z "$name" || "$name" == \#* ]] && continue
  rm -rf "$work/tree"
  mkdir -p "$work/tree/$(dirname "$seam")" "$(dirname "$work/tree/$file")"
  printf '#include <glpk.h>\nvoid f(glp_prob* lp) { glp_simplex(lp, nullptr); }\n' >"$work/tree/$seam"
  printf '%b\n' "$text" >"$work/tree/$file"
  status=0
  "$root/scripts/check-glpk" --root "$work/tree" >"$work/out.txt" 2>&1 || status=$?
  if [[ "$expected" == quiet ]]; then
    ((status == 0)) || fail "$name: refused (status $status): $(cat "$work/out.txt")"
  elif ((status != 1)); then
    fail "$name: passed the check (status $status)"
  elif ! grep -q "^$file:$expected: " "$work/out.txt"; then
    fail "$name: the report does not name $file:$expected: $(cat "$work/out.txt")"
  fi
done <<'CASES'
a call in another source of the layout|platform/ui/layout/LevelledProgramFace.cpp|#include "x.h"\n\nint f(glp_prob* lp) { return glp_get_num_rows(lp); }|3
the header included|platform/ui/layout/Other.cpp|// what the layout solves\n#include <glpk.h>|2
the header included by a quoted path|tools/solver/Tool.cc|#  include "glpk/glpk.h"|1
a call in a header|platform/ui/layout/internal/Inline.h|inline void drop(glp_prob* lp) {\n    glp_delete_prob(lp);\n}|2
a call in a test|tests/platform/ui/layout/ProbeTests.cpp|TEST(P, Q) { glp_free_env(); }|1
a call spread over lines|benchmarks/layout/Bench.cpp|void f() {\n    ::glp_free_env\n        ();\n}|2
a function taken without a call|traveler/app/Hook.cpp|auto* hook = &glp_error_hook;|1
GLPK's parameters named|platform/ui/layout/Params.cpp|void f() { glp_smcp parm; }|1
an internal name of the library|platform/ui/layout/Internal.cpp|extern "C" void _glp_lib_err_hook();|1
a call after a comment on its line|KOZNetworkManager/Solve.cpp|/* solve */ glp_simplex(lp, &parm);|1
a call after a line a backslash joins|platform/ui/layout/Macro.h|#define SOLVE(lp) \\\n    glp_simplex(lp, nullptr)|2
a name a backslash splits|platform/ui/layout/Split.cpp|void f(glp_prob* lp) {\n    gl\\\np_simplex(lp, nullptr);\n}|2
a call in an Objective-C++ file|traveler/app/Bridge.mm|void f() { glp_free_env(); }|1
a name in comments|platform/ui/layout/Notes.cpp|// glp_simplex, as the seam calls it\n/* glp_factorize\n   glp_eval_tab_col */ int x;|quiet
a comment a backslash carries on|platform/ui/layout/Carried.cpp|// the seam's call \\\n   glp_simplex(lp, nullptr)\nint x;|quiet
a name in literals|platform/ui/layout/Log.cpp|const char* a = "glp_simplex";\nconst char* b = R"(say "glp_simplex")";\nchar c = 'g';|quiet
the problem type a header holds|platform/ui/layout/internal/Holder.h|struct glp_prob;\nclass Holder { glp_prob* lp_ = nullptr; };|quiet
longer names holding the letters|platform/ui/layout/Names.cpp|int my_glp_count = 0;\nint kGLP_ON = 1;\n#include "myglpk.h"|quiet
a script is no source|tools/solver/run.sh|glp_simplex|quiet
CASES

# Without the seam the check guards nothing: it stops, naming the file.
rm -rf "$work/tree"
mkdir -p "$work/tree/platform"
status=0
"$root/scripts/check-glpk" --root "$work/tree" >"$work/out.txt" 2>&1 || status=$?
((status == 2)) || fail "no seam: exit $status, not 2: $(cat "$work/out.txt")"
grep -q "$seam" "$work/out.txt" || fail "no seam: the report does not name $seam: $(cat "$work/out.txt")"

finish "GLPK check"

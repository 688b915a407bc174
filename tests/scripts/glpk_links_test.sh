#!/usr/bin/env bash
# The GLPK symbol check reads what a build made, however the source spelled
# its call: on a small build of its own (a compile database, the seam's
# object, one planted object, a program and a shared library linked from
# them) it fails, naming the object or program, on a GLPK call or a string
# to look GLPK up by anywhere but the seam, and passes on what calls nothing
# (a comment, the opaque problem type, a longer name holding the letters)
# and on the seam's own object and the library that holds it. Without the
# seam's object it stops with 2. Needs the compiler ($CXX) and GLPK.
set -euo pipefail
# shellcheck source=tests/scripts/check_case_support.sh
source "$(dirname "$0")/check_case_support.sh"

cxx="${CXX:-g++}"
seam=platform/ui/layout/LevelledProgram.cpp
src="$work/src"
build="$work/build"

# A source compiled as the build would: its object under build/, its entry
# in the compile database.
entries=()
compile() { # SOURCE OBJECT
  mkdir -p "$(dirname "$build/$2")"
  "$cxx" -std=c++20 -g -fPIC -c "$src/$1" -o "$build/$2" 2>>"$work/compile.txt" || return 1
  entries+=("{\"directory\": \"$build\", \"command\": \"$cxx -c $src/$1 -o $2\", \"file\": \"$src/$1\"}")
}
database() {
  local IFS=,
  printf '[%s]\n' "${entries[*]}" >"$build/compile_commands.json"
}

new_build() {
  rm -rf "$src" "$build"
  mkdir -p "$src/$(dirname "$seam")" "$build"
  entries=()
  cat >"$src/$seam" <<'SEAM'
#include <glpk.h>
int koz_seam_solve() {
    glp_prob* lp = glp_create_prob();
    const int status = glp_simplex(lp, nullptr);
    glp_delete_prob(lp);
    return status;
}
SEAM
  compile "$seam" seam/LevelledProgram.cpp.o
}

# No compile database: no build to read.
new_build
status=0
"$root/scripts/check-glpk-links" --root "$src" "$build" >"$work/out.txt" 2>&1 || status=$?
((status == 2)) || fail "no compile database: exit $status, not 2: $(cat "$work/out.txt")"
database
"$root/scripts/check-glpk-links" --root "$src" "$build" >"$work/out.txt" 2>&1 ||
  fail "the seam alone refused: $(cat "$work/out.txt")"
# The seam compiled inside a batch of others: its symbols are no longer its own.
printf '#include "%s"\n' "$src/$seam" >"$src/unity_0_cxx.cxx"
entries=()
compile unity_0_cxx.cxx unity/unity_0_cxx.cxx.o
database
status=0
"$root/scripts/check-glpk-links" --root "$src" "$build" >"$work/out.txt" 2>&1 || status=$?
((status == 2)) || fail "the seam in a batch: exit $status, not 2: $(cat "$work/out.txt")"
grep -qF "compiles $seam not alone" "$work/out.txt" || fail "the seam in a batch: not said: $(cat "$work/out.txt")"

# Each row: the case, the planted source's text (\n for a new line), and
# what the report must say of its object, or "quiet".
while IFS='|' read -r name text expected; do
  [[ -z "$name" || "$name" == \#* ]] && continue
  new_build
  printf '%b\n' "$text" >"$src/planted.cpp"
  if ! compile planted.cpp other/planted.cpp.o; then
    fail "$name: the planted source does not compile: $(tail -5 "$work/compile.txt")"
    continue
  fi
  database
  status=0
  "$root/scripts/check-glpk-links" --root "$src" "$build" >"$work/out.txt" 2>&1 || status=$?
  if [[ "$expected" == quiet ]]; then
    ((status == 0)) || fail "$name: refused (status $status): $(cat "$work/out.txt")"
  elif ((status != 1)); then
    fail "$name: passed the check (status $status)"
  elif ! grep -qF "other/planted.cpp.o (from planted.cpp): $expected" "$work/out.txt"; then
    fail "$name: the report does not say \"$expected\" of the object: $(cat "$work/out.txt")"
  fi
done <<'CASES'
a plain call|#include <glpk.h>\nvoid f() { glp_free_env(); }|calls GLPK's glp_free_env at
a line continuation in the name|#include <glpk.h>\nvoid f(glp_prob* lp) { glp_sim\\\nplex(lp, nullptr); }|calls GLPK's glp_simplex
token pasting|#include <glpk.h>\n#define CALL(x) glp_##x\nvoid f(glp_prob* lp) { CALL(simplex)(lp, nullptr); }|calls GLPK's glp_simplex
an include through a macro|#define HEADER <glpk.h>\n#include HEADER\nvoid f(glp_prob* lp) { glp_simplex(lp, nullptr); }|calls GLPK's glp_simplex
an asm label|extern "C" int solve(void*, const void*) __asm__("glp_simplex");\nint f(void* lp) { return solve(lp, nullptr); }|calls GLPK's glp_simplex
a function declared by hand|extern "C" void glp_free_env();\nvoid f() { glp_free_env(); }|calls GLPK's glp_free_env
a function taken without a call|extern "C" void glp_free_env();\nvoid (*hook)() = &glp_free_env;|calls GLPK's glp_free_env
an internal name of the library|extern "C" void _glp_lib_err_hook();\nvoid f() { _glp_lib_err_hook(); }|calls GLPK's _glp_lib_err_hook
a weak reference|extern "C" void glp_free_env() __attribute__((weak));\nvoid f() { if (glp_free_env) glp_free_env(); }|calls GLPK's glp_free_env
a lookup by name|#include <dlfcn.h>\nvoid* f() { return dlsym(RTLD_DEFAULT, "glp_simplex"); }|holds the string "glp_simplex"
the library opened by name|#include <dlfcn.h>\nvoid* f() { return dlopen("libglpk.so.40", RTLD_NOW); }|holds the string "libglpk"
names in comments and the problem type|// glp_simplex(lp, nullptr), as the seam calls it\nstruct glp_prob;\nstruct Holder { glp_prob* lp = nullptr; };\nHolder make() { return {}; }|quiet
longer names holding the letters|extern "C" int my_glp_count;\nint my_glp_count = 0;\nconst char* label = "my_glp_count kGLP_ON";\nint f() { return my_glp_count + label[0]; }|quiet
CASES

# Programs and shared libraries: one linked from a planted call takes GLPK
# from the loader and fails, named; the library that holds the seam's object
# passes, unless it takes a GLPK function the seam does not call.
new_build
database
printf '#include <glpk.h>\nint main() { glp_free_env(); }\n' >"$src/main.cpp"
mkdir -p "$build/bin"
"$cxx" -std=c++20 "$src/main.cpp" -o "$build/bin/tool" -lglpk
"$cxx" -shared "$build/seam/LevelledProgram.cpp.o" -o "$build/libseam.so" -lglpk
status=0
"$root/scripts/check-glpk-links" --root "$src" "$build" >"$work/out.txt" 2>&1 || status=$?
((status == 1)) || fail "a program calling GLPK: exit $status, not 1: $(cat "$work/out.txt")"
grep -qF "bin/tool: takes GLPK's glp_free_env from the loader" "$work/out.txt" ||
  fail "a program calling GLPK: not named: $(cat "$work/out.txt")"
if grep -qF "libseam.so" "$work/out.txt"; then fail "the seam's library refused: $(cat "$work/out.txt")"; fi
printf '#include <glpk.h>\nvoid more() { glp_free_env(); }\n' >"$src/more.cpp"
"$cxx" -std=c++20 -fPIC -shared "$build/seam/LevelledProgram.cpp.o" "$src/more.cpp" -o "$build/libseam.so" -lglpk
rm "$build/bin/tool"
status=0
"$root/scripts/check-glpk-links" --root "$src" "$build" >"$work/out.txt" 2>&1 || status=$?
((status == 1)) || fail "the seam's library with a call of its own: exit $status, not 1: $(cat "$work/out.txt")"
grep -qF "libseam.so: takes GLPK's glp_free_env from the loader beyond what the seam calls" "$work/out.txt" ||
  fail "the seam's library with a call of its own: not named: $(cat "$work/out.txt")"

# The seam's object not built: nothing tells its symbols apart.
rm "$build/seam/LevelledProgram.cpp.o"
status=0
"$root/scripts/check-glpk-links" --root "$src" "$build" >"$work/out.txt" 2>&1 || status=$?
((status == 2)) || fail "no seam object: exit $status, not 2: $(cat "$work/out.txt")"

finish "GLPK symbol check"

#!/usr/bin/env bash
# The check of the walk's list of screens no user reaches passes on the
# tree; on a small tree of its own it fails, naming file and line, when a
# listed screen is made where a user goes (by a route, a push, a present, a
# storyboard asking for it by name, a factory) and the list names no reason
# for that place, or names one that does not hold (a block of another build
# option, a function something calls, a stand-in nothing replaces, a maker
# that is no listed screen's file); it passes on what makes nothing (a
# comment, a base named by a subclass or its constructor, a cast, a scene's
# registration, the screen's own files). A place the list names where
# nothing makes the screen fails too, and a list it cannot read stops it
# with 2. The tree is never touched.
set -euo pipefail
# shellcheck source=tests/scripts/check_case_support.sh
source "$(dirname "$0")/check_case_support.sh"

"$root/scripts/check-unwalked" --root "$root" >"$work/out.txt" 2>&1 ||
  fail "the tree's list excuses a screen a user reaches: $(cat "$work/out.txt")"

# The list of the small tree: the screen Hidden, its places given by the case.
write_list() {
  mkdir -p "$work/tree/tests/e2e"
  printf '%s\n' '#pragma once' '// Hidden {"Shown", {"x", {}}} in a comment is no entry' \
    'inline const std::map<std::string, UnwalkedScreen>& unreachable() {' \
    '    static const std::map<std::string, UnwalkedScreen> classes = {' \
    "        {\"Hidden\", {\"no link \" \"reaches it\", {$1}}}," \
    '        {"Other", {"a base", {}}},' \
    '    };' '    return classes;' '}' >"$work/tree/tests/e2e/UnwalkedScreens.h"
}

# Each row: the case, the places the list names for Hidden (C++ text), the
# file planted, its text (\n for a new line), and the line the check must
# name, "quiet", or "list" for the list's own fault.
while IFS='|' read -r name places file text expected; do
  [[ -z "$name" || "$name" == \#* ]] && continue
  rm -rf "$work/tree"
  mkdir -p "$work/tree/traveler/features/hidden" "$(dirname "$work/tree/$file")"
  printf 'class Hidden : public KOZViewController {};\n' >"$work/tree/traveler/features/hidden/Hidden.h"
  printf 'std::shared_ptr<Hidden> Hidden::create() { return std::make_shared<Hidden>(); }\n' \
    >"$work/tree/traveler/features/hidden/Hidden.cpp"
  write_list "$places"
  printf '%b\n' "$text" >"$work/tree/$file"
  status=0
  "$root/scripts/check-unwalked" --root "$work/tree" >"$work/out.txt" 2>&1 || status=$?
  if [[ "$expected" == quiet ]]; then
    ((status == 0)) || fail "$name: refused (status $status): $(cat "$work/out.txt")"
  elif ((status != 1)); then
    fail "$name: passed the check (status $status)"
  elif [[ "$expected" == list ]]; then
    grep -q "^tests/e2e/UnwalkedScreens.h: Hidden's place" "$work/out.txt" ||
      fail "$name: the report does not name the list's place: $(cat "$work/out.txt")"
  elif ! grep -q "^$file:$expected: " "$work/out.txt"; then
    fail "$name: the report does not name $file:$expected: $(cat "$work/out.txt")"
  fi
done <<'CASES'
a route of the table||traveler/app/routes/Routes.cpp|#include "x.h"\n[](const hidden&) -> std::shared_ptr<UIViewController> {\n    return std::make_shared<Hidden>();\n}|3
a push||traveler/features/home/Home.cpp|void f(UINavigationController& nav) {\n    nav.pushViewController(std::make_shared< ::Hidden >(), true);\n}|2
a present of a screen made by new||traveler/features/home/Home.cpp|void f(UIViewController& from) { from.present(std::shared_ptr<Hidden>(new Hidden), true); }|1
a scene asked for by name||traveler/features/home/Home.cpp|auto x = UIStoryboard(s).instantiateViewController(\n    "Hidden");|2
a scene asked for by its type's name||traveler/features/home/Home.cpp|auto x = board.instantiateViewController(ext::typeName<Hidden>());|1
a scene asked for by its constant||traveler/features/home/Home.cpp|auto x = board.instantiateViewController(kHidden);|1
a factory of its own||traveler/features/home/Home.cpp|\n\nauto page = Hidden::create();|3
a value made in place||traveler/features/home/Home.cpp|present(Hidden{}, true);|1
the place of another file excused|{"traveler/features/home/Other.cpp", "#ifdef KOZ_DEVELOPER_MENU"}|traveler/features/home/Home.cpp|auto x = std::make_shared<Hidden>();|1
a comment, a base, a cast, a registration||traveler/features/home/Home.cpp|// std::make_shared<Hidden>() once made it\nclass Sub : public Hidden {};\nSub::Sub() : Hidden(std::string("Sub")) {}\nauto* h = dynamic_cast<Hidden*>(p);\nUIStoryboard::registerScene(board, "Hidden", [] {\n    return std::make_shared<Hidden>();\n});\nHidden::registerStoryboard();\nconst char* s = "Hidden's page";|quiet
inside its build option's block|{"traveler/app/Wiring.cpp", "#ifdef KOZ_DEVELOPER_MENU"}|traveler/app/Wiring.cpp|void wire() {\n#ifdef KOZ_DEVELOPER_MENU\n#if 1\n#endif\n    make = [] { return std::make_shared<Hidden>(); };\n#endif\n}|quiet
outside its build option's block|{"traveler/app/Wiring.cpp", "#ifdef KOZ_DEVELOPER_MENU"}|traveler/app/Wiring.cpp|void wire() {\n#ifdef KOZ_DEVELOPER_MENU\n#else\n    make = [] { return std::make_shared<Hidden>(); };\n#endif\n}|4
in a function nothing calls|{"traveler/app/AppStart.cpp", "showHidden"}|traveler/app/AppStart.cpp|void App::showHidden() { root(std::make_shared<Hidden>()); }|quiet
in a function its own file calls|{"traveler/app/AppStart.cpp", "showHidden"}|traveler/app/AppStart.cpp|void App::showHidden() { root(std::make_shared<Hidden>()); }\nvoid App::start() { showHidden(); }|2
by a route's case nothing makes|{"traveler/app/routes/Nav.cpp", "Nav::hidden"}|traveler/app/routes/Nav.cpp|[](const hidden&) { return std::make_shared<Hidden>(); },|quiet
made by another listed screen|{"traveler/features/other/Other.cpp", "Other"}|traveler/features/other/Other.cpp|void Other::open() { push(std::make_shared<Hidden>()); }|quiet
made by a screen the list does not hold|{"traveler/features/home/Home.cpp", "Other"}|traveler/features/home/Home.cpp|void Home::open() { push(std::make_shared<Hidden>()); }|1
a stand-in nothing replaces|{"traveler/ui/base/Tabs.cpp", "replaced: Tabs::screens()."}|traveler/ui/base/Tabs.cpp|auto made = make ? make() : std::make_shared<Hidden>();|1
a place where nothing makes it|{"traveler/features/home/Home.cpp", "showHidden"}|traveler/features/home/Home.cpp|int x = 0;|list
CASES

# A route's case and a function that other files ask for, and a stand-in
# the application replaces: the first two fail at their callers, the third
# passes.
rm -rf "$work/tree"
mkdir -p "$work/tree/traveler/app/routes" "$work/tree/traveler/ui/base" "$work/tree/traveler/features/home"
write_list '{"traveler/app/routes/Nav.cpp", "Nav::hidden"}, {"traveler/ui/base/Tabs.cpp", "replaced: Tabs::screens()."},
            {"traveler/app/AppStart.cpp", "showHidden"}'
printf '[](const hidden&) { return std::make_shared<Hidden>(); },\n' >"$work/tree/traveler/app/routes/Nav.cpp"
printf 'auto made = make ? make() : std::make_shared<Hidden>();\n' >"$work/tree/traveler/ui/base/Tabs.cpp"
printf 'void App::showHidden() { root(std::make_shared<Hidden>()); }\n' >"$work/tree/traveler/app/AppStart.cpp"
printf 'void wire() {\n    Tabs::screens().home = make;\n    Nav(Nav::hidden{}).push(from);\n    app.showHidden();\n}\n' \
  >"$work/tree/traveler/features/home/Home.cpp"
status=0
"$root/scripts/check-unwalked" --root "$work/tree" >"$work/out.txt" 2>&1 || status=$?
((status == 1)) || fail "callers of the places: exit $status, not 1: $(cat "$work/out.txt")"
grep -q '^traveler/features/home/Home.cpp:3: names `Nav::hidden`' "$work/out.txt" ||
  fail "a route's case made elsewhere: the maker is not named: $(cat "$work/out.txt")"
grep -q '^traveler/features/home/Home.cpp:4: names `showHidden`' "$work/out.txt" ||
  fail "a function another file calls: the caller is not named: $(cat "$work/out.txt")"
if grep -q "Tabs.cpp" "$work/out.txt"; then fail "a replaced stand-in refused: $(cat "$work/out.txt")"; fi

# A list whose entries are no literals cannot be read: the check stops.
rm -rf "$work/tree"
mkdir -p "$work/tree/tests/e2e" "$work/tree/traveler"
printf 'static const std::map<std::string, UnwalkedScreen> classes = {\n    {"Hidden", {why, {}}},\n};\n' \
  >"$work/tree/tests/e2e/UnwalkedScreens.h"
status=0
"$root/scripts/check-unwalked" --root "$work/tree" >"$work/out.txt" 2>&1 || status=$?
((status == 2)) || fail "an unreadable list: exit $status, not 2: $(cat "$work/out.txt")"

finish "unwalked check"

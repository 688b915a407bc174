#!/usr/bin/env bash
# The reach check passes on the tree; it fails, naming file and line, on a
# feature that names another feature's scene, and passes again once a row of
# the table allows the pair; a row without a reason or one that no longer
# matches the sources fails. Runs on a temporary copy; the tree is never
# touched.
set -euo pipefail
# shellcheck source=tests/scripts/check_case_support.sh
source "$(dirname "$0")/check_case_support.sh"

"$root/scripts/check-reach" --root "$root" >"$work/out.txt" 2>&1 || fail "the tree breaks its own reach table: $(cat "$work/out.txt")"

# A feature of its own registers a scene; another names it.
plant() {
  mkdir -p "$work/tree/traveler/features/alpha" "$work/tree/traveler/features/beta"
  cat >"$work/tree/traveler/features/alpha/AlphaScenes.cpp" <<'CPP'
inline constexpr std::string_view kAlphaScene = "KOZAlphaViewController";
void registerAlphaScenes() {
    UIStoryboard::registerScene("Alpha", std::string(kAlphaScene), [] { return nullptr; });
    UIStoryboard::registerScene("Alpha", ext::typeName<KOZAlphaListViewController>(), [] { return nullptr; });
}
CPP
  cat >"$work/tree/traveler/features/beta/Beta.cpp" <<'CPP'
// "KOZAlphaViewController" in a comment is no reach.
void openAlpha() { UIStoryboard("Alpha").instantiateViewController("KOZAlphaViewController"); }
CPP
}

# Another feature's scene by name fails, at its file and line.
fresh_copy traveler scripts docs
plant
if "$work/tree/scripts/check-reach" --root "$work/tree" >"$work/out.txt" 2>&1; then
  fail "beta naming alpha's scene passed the check"
elif ! grep -q '^traveler/features/beta/Beta.cpp:2: beta names "KOZAlphaViewController", a scene of alpha' "$work/out.txt"; then
  fail "the report does not name beta's line: $(cat "$work/out.txt")"
elif grep -q 'Beta.cpp:1:' "$work/out.txt"; then
  fail "a comment counted as a reach: $(cat "$work/out.txt")"
fi

# A scene named after its class (ext::typeName) is the feature's too.
fresh_copy traveler scripts docs
plant
printf 'const char* list = "KOZAlphaListViewController";\n' >>"$work/tree/traveler/features/beta/Beta.cpp"
"$work/tree/scripts/check-reach" --root "$work/tree" >"$work/out.txt" 2>&1 || true
grep -q '^traveler/features/beta/Beta.cpp:3: beta names "KOZAlphaListViewController"' "$work/out.txt" ||
  fail "a scene registered under its class name was not seen: $(cat "$work/out.txt")"

# A row of the table allows the pair.
# The row goes beneath the table's rule, inside its section, wherever the
# document puts that section.
allow() {
  local row
  row="$(printf '| `beta` | `KOZAlphaViewController` | `alpha` | %s |' "$1")"
  awk -v row="$row" '
    /^## / { inside = ($0 == "## How a feature reaches another") }
    { print }
    inside && !placed && /^\|---/ { print row; placed = 1 }
  ' "$root/docs/ARCHITECTURE.md" >"$work/tree/docs/ARCHITECTURE.md"
}
fresh_copy traveler scripts docs
plant
allow "Beta's menu is a set of segues into alpha's storyboard."
"$work/tree/scripts/check-reach" --root "$work/tree" >"$work/out.txt" 2>&1 || fail "the allowed reach was refused: $(cat "$work/out.txt")"

# A row without a reason is refused as a table.
fresh_copy traveler scripts docs
plant
allow " "
status=0
"$work/tree/scripts/check-reach" --root "$work/tree" >"$work/out.txt" 2>&1 || status=$?
((status == 2)) || fail "a row without a reason was accepted (status $status): $(cat "$work/out.txt")"

# A row the sources no longer need fails, so the table stays true.
fresh_copy traveler scripts docs
allow "A reach that is gone."
if "$work/tree/scripts/check-reach" --root "$work/tree" >"$work/out.txt" 2>&1; then
  fail "a stale row passed the check"
elif ! grep -q 'beta no longer names KOZAlphaViewController' "$work/out.txt"; then
  fail "the stale row is not named: $(cat "$work/out.txt")"
fi

# A registration whose scene name cannot be read stops the check.
fresh_copy traveler scripts docs
plant
printf 'void more() { UIStoryboard::registerScene("Alpha", nameFromSomewhere(), [] { return nullptr; }); }\n' \
  >>"$work/tree/traveler/features/alpha/AlphaScenes.cpp"
status=0
"$work/tree/scripts/check-reach" --root "$work/tree" >"$work/out.txt" 2>&1 || status=$?
((status == 2)) || fail "an unreadable scene name was let through (status $status): $(cat "$work/out.txt")"

finish "reach check"

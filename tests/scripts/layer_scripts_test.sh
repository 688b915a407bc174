#!/usr/bin/env bash
# The layer check passes on the tree and fails, naming file and line, on a
# planted include against the table; fix-includes repoints an include whose
# file moved. Runs on a temporary copy of the sources; the tree is never
# touched.
set -euo pipefail
# shellcheck source=tests/scripts/check_case_support.sh
source "$(dirname "$0")/check_case_support.sh"

"$root/scripts/check-layers" --root "$root" >"$work/out.txt" 2>&1 || fail "the tree breaks its own layers: $(cat "$work/out.txt")"

# Each case: the file to plant in, the include as written (quoted when it
# has no <...> of its own), and the check must fail naming the file and line.
expect_failure() {
  local file="$1" include="$2"
  [[ "$include" == "<"* || "$include" == '"'* ]] || include="\"$include\""
  fresh_copy platform KOZNetworkManager traveler scripts
  mkdir -p "$(dirname "$work/tree/$file")"
  printf '#include %s\n' "$include" >>"$work/tree/$file"
  local line
  line=$(wc -l <"$work/tree/$file")
  if "$work/tree/scripts/check-layers" --root "$work/tree" >"$work/out.txt" 2>&1; then
    fail "$file including $include passed the check"
  elif ! grep -q "^$file:$line: " "$work/out.txt"; then
    fail "$file including $include: the report does not name $file:$line: $(cat "$work/out.txt")"
  fi
}

expect_failure traveler/models/core/KOZResponse.h traveler/ui/kit/Toast.h          # upward
expect_failure traveler/config/settings/KOZGlobals.cpp traveler/request/core/KOZNetManager.h
expect_failure traveler/features/alpha/Alpha.h traveler/features/home/KOZMainV2NearbyOffersSection.h
expect_failure platform/ui/views/UIView.cpp traveler/config/settings/KOZKeys.h     # platform knows no app
expect_failure platform/net/HTTPSession.h KOZNetworkManager/KOZNetworkManager.h
expect_failure KOZNetworkManager/KOZNetworkManager.cpp traveler/models/core/KOZResponse.h
expect_failure traveler/unknown/Thing.cpp traveler/models/core/KOZResponse.h        # no such area
expect_failure traveler/services/Thing.cpp traveler/auth/internal/KOZAuthSupport.h  # another area's internals
# Every form of include is read: angled, relative to the including folder,
# beside the including file, and one that names no file of the tree.
expect_failure traveler/features/wishlist/KOZWishListViewController.cpp '<traveler/features/trips/KOZTripsScreens.h>'
expect_failure traveler/features/wishlist/KOZWishListViewController.cpp ../trips/KOZTripsScreens.h
expect_failure traveler/models/core/KOZResponse.h ../../ui/kit/Toast.h
expect_failure traveler/request/core/Thing.cpp ../../auth/internal/KOZAuthSupport.h
expect_failure traveler/features/trips/Thing.cpp KOZNoSuchHeader.h
expect_failure traveler/features/trips/Thing.cpp traveler/features/trips/KOZNoSuchHeader.h
expect_failure traveler/features/trips/Thing.cpp '<traveler/features/trips/KOZNoSuchHeader.h>'
expect_failure traveler/features/trips/Thing.cpp ../../../../outside/Thing.h
expect_failure platform/ui/views/UIView.cpp '<traveler/config/settings/KOZKeys.h>'

# An include read as the compiler reads it: comments anywhere in the
# directive, before its `#`, or trailing it, and lines a backslash joins.
# expect_failure_text FILE TEXT: TEXT (printf's escapes) planted at the end
# of FILE; the check must fail naming FILE and the line TEXT starts on.
expect_failure_text() {
  local file="$1" text="$2" line
  fresh_copy platform KOZNetworkManager traveler scripts
  mkdir -p "$(dirname "$work/tree/$file")"
  line=$(($(wc -l <"$work/tree/$file") + 1))
  printf "$text" >>"$work/tree/$file"
  if "$work/tree/scripts/check-layers" --root "$work/tree" >"$work/out.txt" 2>&1; then
    fail "$file with $text passed the check"
  elif ! grep -q "^$file:$line: " "$work/out.txt"; then
    fail "$file with $text: the report does not name $file:$line: $(cat "$work/out.txt")"
  fi
}
wishlist=traveler/features/wishlist/KOZWishListViewController.cpp
expect_failure_text "$wishlist" '#include /* note */ "../trips/KOZTripsScreens.h"\n'
expect_failure_text "$wishlist" '#include/* note */"../trips/KOZTripsScreens.h" // and a trailing note\n'
expect_failure_text "$wishlist" '#include /* note */ <traveler/features/trips/KOZTripsScreens.h> // note\n'
expect_failure_text "$wishlist" '/* note */ #include "../trips/KOZTripsScreens.h"\n'
expect_failure_text "$wishlist" '/* a note\n   across lines */ #include "../trips/KOZTripsScreens.h"\n'
expect_failure_text "$wishlist" '# /* note */ include "../trips/KOZTripsScreens.h"\n'
expect_failure_text "$wishlist" '#include /* a note\n   across lines */ "../trips/KOZTripsScreens.h"\n'
expect_failure_text "$wishlist" '#include \\\n    "../trips/KOZTripsScreens.h"\n'
expect_failure_text "$wishlist" '#include KOZ_TRIPS_SCREENS\n'
expect_failure_text "$wishlist" '#include_next "../trips/KOZTripsScreens.h"\n'
expect_failure_text "$wishlist" '#import "../trips/KOZTripsScreens.h"\n'

# Allowed directions stay quiet: a feature on the UI kit and the models, the
# app on a feature, a new area that already has a line in the table.
fresh_copy platform KOZNetworkManager traveler scripts
mkdir -p "$work/tree/traveler/features/alpha" "$work/tree/traveler/analytics"
printf '#include "traveler/ui/kit/Toast.h"\n#include "traveler/models/core/KOZResponse.h"\n' \
  >"$work/tree/traveler/features/alpha/Alpha.h"
printf '#include "traveler/features/alpha/Alpha.h"\n' >>"$work/tree/traveler/app/AppDelegate.cpp"
# The same folder's header by its bare name, a lower area's by a relative
# path and by an angled root path, and the libraries' and the system's
# headers, quoted or angled.
printf '#include "Alpha.h"\n#include "../../ui/kit/Toast.h"\n#include <traveler/models/core/KOZResponse.h>\n' \
  >"$work/tree/traveler/features/alpha/Alpha.cpp"
printf '#include <vector>\n#include <gtest/gtest.h>\n#include <unicode/ucal.h>\n' >>"$work/tree/traveler/features/alpha/Alpha.cpp"
printf '#include "traveler/request/core/KOZNetManager.h"\n' >"$work/tree/traveler/analytics/Tracker.h"
# What the compiler never reads as an include: one inside a comment (a
# block across lines, a `//` line a backslash continues) or a raw literal,
# and a `#` that does not start its line once comments are one space.
printf '/*\n#include "../trips/KOZTripsScreens.h"\n*/\n// a note \\\n#include "../trips/KOZTripsScreens.h"\n' \
  >>"$work/tree/traveler/features/alpha/Alpha.cpp"
printf 'const char* kNote = R"(\n#include "../trips/KOZTripsScreens.h"\n)";\n' >>"$work/tree/traveler/features/alpha/Alpha.cpp"
printf 'int a; /* a note\n */ #include "../trips/KOZTripsScreens.h"\nint b = 1'"'"'000; // "\n' \
  >>"$work/tree/traveler/features/alpha/Alpha.cpp"
"$work/tree/scripts/check-layers" --root "$work/tree" >"$work/out.txt" 2>&1 || fail "allowed includes refused: $(cat "$work/out.txt")"

# fix-includes: an include of a file's old place is rewritten to its new one;
# a name that exists nowhere is reported and left alone.
fresh_copy platform KOZNetworkManager traveler scripts
printf '#include "traveler/models/KOZResponse.h"\n#include "traveler/models/NoSuchModel.h"\n' \
  >"$work/tree/traveler/app/Moved.cpp"
if "$work/tree/scripts/fix-includes" traveler/app/Moved.cpp >"$work/out.txt" 2>&1; then
  fail "fix-includes did not report the missing header"
fi
grep -q '^#include "traveler/models/core/KOZResponse.h"$' "$work/tree/traveler/app/Moved.cpp" ||
  fail "fix-includes did not repoint the moved header: $(cat "$work/tree/traveler/app/Moved.cpp")"
grep -q 'traveler/app/Moved.cpp:2: traveler/models/NoSuchModel.h: missing' "$work/out.txt" ||
  fail "fix-includes did not name the missing header: $(cat "$work/out.txt")"

finish "layer scripts"

#!/usr/bin/env bash
# The reach check passes on the tree; it fails, naming file and line, on a
# feature that names another feature's scene (its own, or one the application
# registers around the other's screen) or hears a notification another
# feature posts, and passes again once a row of the right table allows the
# pair; a row without a reason, or one that no longer matches the sources,
# fails. Runs on temporary copies; the tree is never touched.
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

# Rows go beneath the rule of the table whose header names their kind
# ("scene" or "notification"), inside the section, wherever the document puts
# it: add_rows KIND DOCUMENT, the rows on standard input.
add_rows() {
  local kind="$1" document="$2"
  awk -v kind="$kind" -v rows="$(cat)" '
    /^## / { inside = ($0 == "## How a feature reaches another") }
    { print }
    inside && /^\|/ && previous !~ /^\|/ { header = tolower($0) }
    inside && !placed && /^\|---/ && index(header, kind) { print rows; placed = 1 }
    { previous = $0 }
  ' "$document" >"$document.new"
  mv "$document.new" "$document"
}

# A row of the scene table allows the pair.
allow() {
  cp "$root/docs/ARCHITECTURE.md" "$work/tree/docs/ARCHITECTURE.md"
  printf '| `beta` | `KOZAlphaViewController` | `alpha` | %s |' "$1" | add_rows scene "$work/tree/docs/ARCHITECTURE.md"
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

# The cases below run on a small tree of their own: the check, a document
# whose section holds both tables empty, and two features. alpha owns the
# screen KOZAlphaViewController and posts alphaDone; each case adds files and
# rows. A case is a bundle on standard input: "=== path" starts a file,
# "=== scene" or "=== notification" rows of that table.
small_tree() {
  rm -rf "$work/tree"
  mkdir -p "$work/tree/scripts" "$work/tree/docs" "$work/tree/traveler/config/vocabulary" \
    "$work/tree/traveler/features/alpha" "$work/tree/traveler/features/beta"
  cp "$root/scripts/check-reach" "$work/tree/scripts/"
  cat >"$work/tree/docs/ARCHITECTURE.md" <<'MD'
# Architecture

## How a feature reaches another

| feature | scene | belongs to | why |
|---|---|---|---|

| feature that posts | notification | feature that hears | why |
|---|---|---|---|

## Dependencies
MD
  cat >"$work/tree/traveler/config/vocabulary/NotificationName.h" <<'CPP'
namespace ext::NotificationName {
inline constexpr std::string_view alphaDone = "AlphaDone";
}  // namespace ext::NotificationName
CPP
  cat >"$work/tree/traveler/features/alpha/KOZAlphaViewController.h" <<'CPP'
class KOZAlphaViewController : public KOZViewController {
public:
    bool alphaDone = false;
};
CPP
  printf 'void finish() { NotificationCenter::defaultCenter().post(ext::NotificationName::alphaDone); }\n' \
    >"$work/tree/traveler/features/alpha/Alpha.cpp"
}

plant_bundle() {
  local line target="" kind=""
  while IFS= read -r line; do
    if [[ "$line" == "=== scene" || "$line" == "=== notification" ]]; then
      kind="${line#=== }" target=""
    elif [[ "$line" == "=== "* ]]; then
      target="$work/tree/${line#=== }" kind=""
      mkdir -p "$(dirname "$target")"
      : >"$target"
    elif [[ -n "$kind" ]]; then
      printf '%s\n' "$line" | add_rows "$kind" "$work/tree/docs/ARCHITECTURE.md"
    elif [[ -n "$target" ]]; then
      printf '%s\n' "$line" >>"$target"
    fi
  done
}

# reach_case NAME STATUS PATTERN, the bundle on standard input: the check on
# the small tree with the bundle planted exits STATUS, and its report holds a
# line matching PATTERN (an extended regular expression; empty: any report).
reach_case() {
  local name="$1" expected="$2" pattern="$3" status=0
  small_tree
  plant_bundle
  "$work/tree/scripts/check-reach" --root "$work/tree" >"$work/out.txt" 2>&1 || status=$?
  if ((status != expected)); then
    fail "$name: exit $status, not $expected: $(cat "$work/out.txt")"
  elif [[ -n "$pattern" ]] && ! grep -qE -- "$pattern" "$work/out.txt"; then
    fail "$name: no line matches /$pattern/: $(cat "$work/out.txt")"
  fi
}

# Notifications: a feature hearing what another posts, in each way code names
# it, needs its row; what is no hear needs none.
reach_case "heard by its qualified name" 1 \
  '^traveler/features/beta/Beta.cpp:2: beta hears ext::NotificationName::alphaDone, which alpha posts \(traveler/features/alpha/Alpha.cpp:1\)$' <<'CASE'
=== traveler/features/beta/Beta.cpp
void Beta::viewDidLoad() {
    tokens_.push_back(center.addObserver(ext::NotificationName::alphaDone, [](const Notification&) {}));
}
CASE
reach_case "heard through a namespace alias and a helper" 1 '^traveler/features/beta/Beta.cpp:3: beta hears N::alphaDone, which alpha posts' <<'CASE'
=== traveler/features/beta/Beta.cpp
void Beta::observeAll() {
    namespace N = ext::NotificationName;
    on(N::alphaDone, &Beta::reload);
}
CASE
reach_case "heard by its text" 1 '^traveler/features/beta/Beta.cpp:1: beta hears "AlphaDone", which alpha posts' <<'CASE'
=== traveler/features/beta/Beta.cpp
void Beta::observe() { token_ = center.addObserver("AlphaDone", [](const Notification&) {}); }
CASE
reach_case "posted through a local bound to the centre" 1 'beta hears ext::NotificationName::alphaDone, which alpha posts \(traveler/features/alpha/Alpha.cpp:3\)' <<'CASE'
=== traveler/features/alpha/Alpha.cpp
void finish() {
    auto& center = NotificationCenter::defaultCenter();
    center.post(ext::NotificationName::alphaDone);
}
=== traveler/features/beta/Beta.cpp
void Beta::observe() { token_ = center.addObserver(ext::NotificationName::alphaDone, handler); }
CASE
reach_case "posted through a parameter of the centre's type" 1 'beta hears ext::NotificationName::alphaDone, which alpha posts \(traveler/features/alpha/Alpha.cpp:2\)' <<'CASE'
=== traveler/features/alpha/Alpha.cpp
void announce(NotificationCenter& center) {
    center.post(ext::NotificationName::alphaDone);
}
void finish() { announce(NotificationCenter::defaultCenter()); }
=== traveler/features/beta/Beta.cpp
void Beta::observe() { token_ = center.addObserver(ext::NotificationName::alphaDone, handler); }
CASE
reach_case "posted through a pointer to the centre" 1 'beta hears ext::NotificationName::alphaDone, which alpha posts \(traveler/features/alpha/Alpha.cpp:3\)' <<'CASE'
=== traveler/features/alpha/Alpha.cpp
void finish() {
    auto* centre = &NotificationCenter::defaultCenter();
    centre->post(ext::NotificationName::alphaDone);
}
=== traveler/features/beta/Beta.cpp
void Beta::observe() { token_ = center.addObserver(ext::NotificationName::alphaDone, handler); }
CASE
reach_case "posted through a name not shown to hold the centre" 2 '^traveler/features/alpha/Alpha.cpp:3: cannot tell whether hub is the notification centre$' <<'CASE'
=== traveler/features/alpha/Alpha.cpp
void finish(Hub& hub) {
    token_ = NotificationCenter::defaultCenter().addObserver("Other", handler);
    hub.post(ext::NotificationName::alphaDone);
}
CASE
reach_case "posted through a member of the centre's type its header declares" 1 \
  '^traveler/features/beta/Beta.cpp:1: beta hears "AlphaDone", which alpha posts \(traveler/features/alpha/Alpha.cpp:1\)$' <<'CASE'
=== traveler/features/alpha/Alpha.h
class Alpha {
    void finish();
    NotificationCenter* centre_ = &NotificationCenter::defaultCenter();
};
=== traveler/features/alpha/Alpha.cpp
void Alpha::finish() { centre_->post("AlphaDone"); }
=== traveler/features/beta/Beta.cpp
void Beta::observe() { token_ = center.addObserver("AlphaDone", handler); }
CASE
reach_case "posted through a call of a function declared to return the centre" 1 \
  'beta hears ext::NotificationName::alphaDone, which alpha posts \(traveler/features/alpha/Alpha.cpp:2\)' <<'CASE'
=== traveler/features/alpha/Alpha.cpp
NotificationCenter& hub() { return NotificationCenter::defaultCenter(); }
void finish() { hub().post(ext::NotificationName::alphaDone); }
=== traveler/features/beta/Beta.cpp
void Beta::observe() { token_ = center.addObserver(ext::NotificationName::alphaDone, handler); }
CASE
reach_case "posted through a call it cannot tell returns the centre" 2 \
  '^traveler/features/alpha/Alpha.cpp:2: cannot tell whether Alpha::hub\(\) is the notification centre$' <<'CASE'
=== traveler/features/alpha/Alpha.cpp
auto& Alpha::hub() { return NotificationCenter::defaultCenter(); }
void Alpha::finish() { Alpha::hub().post(ext::NotificationName::alphaDone); }
CASE
reach_case "posted through a slot of a std::function the application fills with the centre's post" 2 \
  '^traveler/features/alpha/Alpha.cpp:1: cannot tell whether KOZAlphaScreens::shared\(\) is the notification centre$' <<'CASE'
=== traveler/features/alpha/Alpha.cpp
void finish() { KOZAlphaScreens::shared().post(ext::NotificationName::alphaDone); }
=== traveler/features/alpha/KOZAlphaScreens.h
struct KOZAlphaScreens {
    static KOZAlphaScreens& shared();
    std::function<void(std::string_view)> post;
};
=== traveler/app/KOZAlphaWiring.cpp
void wireAlpha() {
    KOZAlphaScreens::shared().post = [](std::string_view name) { NotificationCenter::defaultCenter().post(name); };
}
CASE
reach_case "the centre's post wrapped in a std::function by its member pointer" 2 \
  '^traveler/features/alpha/Alpha.cpp:4: takes NotificationCenter::post without calling it' <<'CASE'
=== traveler/features/alpha/Alpha.cpp
using Post = void (NotificationCenter::*)(std::string_view, const AnyObject&, Variant::Map);
void finish() {
    std::function<void(std::string_view, const AnyObject&, Variant::Map)> announce =
        std::bind_front(static_cast<Post>(&NotificationCenter::post), &NotificationCenter::defaultCenter());
    announce(ext::NotificationName::alphaDone, nullptr, {});
}
CASE
reach_case "allowed by its row" 0 "" <<'CASE'
=== traveler/features/beta/Beta.cpp
void Beta::observe() { token_ = center.addObserver(ext::NotificationName::alphaDone, handler); }
=== notification
| `alpha` | `alphaDone` | `beta` | Beta reloads when alpha is done. |
CASE
reach_case "a scene row allows no notification" 1 'beta hears ext::NotificationName::alphaDone' <<'CASE'
=== traveler/features/beta/Beta.cpp
void Beta::observe() { token_ = center.addObserver(ext::NotificationName::alphaDone, handler); }
=== scene
| `alpha` | `alphaDone` | `beta` | Placed in the wrong table. |
CASE
reach_case "heard by the feature that posts it" 0 "" <<'CASE'
=== traveler/features/alpha/AlphaList.cpp
void AlphaList::observe() { token_ = center.addObserver(ext::NotificationName::alphaDone, handler); }
CASE
reach_case "a member, a call or a comment of the same name" 0 "" <<'CASE'
=== traveler/features/beta/Beta.cpp
// Heard nowhere: ext::NotificationName::alphaDone, "AlphaDone".
void Beta::show(KOZAlphaViewController& alpha) {
    if (alpha.alphaDone) alphaDone();
}
CASE
reach_case "a row that matches no hear" 1 '^docs/ARCHITECTURE.md:[0-9]+: beta no longer hears alphaDone from alpha; drop the row$' <<'CASE'
=== notification
| `alpha` | `alphaDone` | `beta` | Beta used to reload. |
CASE
reach_case "a posted name that cannot be read" 2 '^traveler/features/alpha/Announce.cpp:1: cannot read the notification name of post\(name\)$' <<'CASE'
=== traveler/features/alpha/Announce.cpp
void announce(std::string_view name) { NotificationCenter::defaultCenter().post(name); }
CASE

# Scenes the application registers belong to the feature whose screen the
# factory makes; a scene's name kept outside the features is read too.
app_scene='=== traveler/app/KOZAlphaScenes.h
inline constexpr std::string_view kAlphaNavigationScene = "KOZAlphaNavigationController";
=== traveler/app/KOZAlphaScenes.cpp
namespace {
std::shared_ptr<UIViewController> alphaNavigation() {
    return std::make_shared<KOZNavigationController>(std::make_shared<KOZAlphaViewController>());
}
}  // namespace
void registerAlphaScenes() {
    UIStoryboard::registerScene("Alpha", std::string(kAlphaNavigationScene), alphaNavigation);
}'
beta_names='=== traveler/features/beta/BetaSearch.cpp
constexpr std::string_view kScene = "KOZAlphaNavigationController";'
reach_case "an application's scene around another feature's screen" 1 \
  '^traveler/features/beta/BetaSearch.cpp:1: beta names "KOZAlphaNavigationController", a scene of alpha$' \
  <<<"$app_scene
$beta_names"
reach_case "an application's scene allowed by its row" 0 "" <<<"$app_scene
$beta_names
=== scene
| \`beta\` | \`KOZAlphaNavigationController\` | \`alpha\` | Beta presents alpha's navigation. |"
reach_case "a row naming the application, not the feature" 1 \
  '^docs/ARCHITECTURE.md:[0-9]+: KOZAlphaNavigationController is a scene of alpha, not app$' <<<"$app_scene
$beta_names
=== scene
| \`beta\` | \`KOZAlphaNavigationController\` | \`app\` | Beta presents the application's navigation. |"
reach_case "an application's scene named by its own feature" 0 "" <<<"$app_scene
=== traveler/features/alpha/AlphaSearch.cpp
constexpr std::string_view kScene = \"KOZAlphaNavigationController\";"
reach_case "an application's segue to another feature's screen" 1 '^traveler/features/beta/Beta.cpp:1: beta names "KOZAlphaSegue", a scene of alpha$' <<'CASE'
=== traveler/app/KOZSegues.cpp
void registerSegues() {
    UIStoryboardSegue::registerSegue<KOZBetaViewController>("KOZAlphaSegue", [] {
        return std::static_pointer_cast<UIViewController>(std::make_shared<KOZAlphaViewController>());
    });
}
=== traveler/features/beta/Beta.cpp
void Beta::tapped() { performSegue("KOZAlphaSegue", nullptr); }
CASE
reach_case "an application's scene of no feature's screen" 2 "^traveler/app/KOZPlain.cpp:2: cannot tell which feature's screen" <<'CASE'
=== traveler/app/KOZPlain.cpp
void registerPlain() {
    UIStoryboard::registerScene("Plain", "KOZPlainController", [] { return std::make_shared<UIViewController>(); });
}
CASE
reach_case "another feature's scene by a constant kept outside the features" 1 \
  '^traveler/features/beta/Beta.cpp:2: beta names "KOZAlphaNavigationController", a scene of alpha$' <<<"$app_scene
=== traveler/config/KOZSceneNames.h
inline constexpr std::string_view kKOZAlphaNavigation = \"KOZAlphaNavigationController\";
=== traveler/features/beta/Beta.cpp
void Beta::open() {
    auto screen = makeScene(kKOZAlphaNavigation);
}"

finish "reach check"

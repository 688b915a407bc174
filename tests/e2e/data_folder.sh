#!/usr/bin/env bash
# End to end: a data folder survives what happens to its files and a second
# run, each run through scripts/run as a user meets it. A torn keychain is set
# aside with one line, the run starts signed out, and a login by e-mail then
# holds into the next run. A torn store of the phone and a kept world with a
# damaged part are each set aside with one line, the run starts, and what it
# then changes is the next run's. While one run holds a folder, a second on
# it (scripts/run, the application or the fixture API alone) stops with one
# line naming the folder and changes nothing, and every change the first
# announced is the next run's. A write of the world that fails is said once
# on the console as it happens, and once when keeping works again, and what
# was announced in between is kept.
#   data_folder.sh <KozunaTraveler> <fixture-api>
set -euo pipefail
# shellcheck source=tests/e2e/scripts_run.sh
source "$(dirname "$0")/scripts_run.sh" "$1" "$2"
fail() { echo "$1"; exit 1; }
holds() { grep -qxF -- "$2" "$work/$1.out" || { cat "$work/$1.out"; fail "$1: the run did not print: $2"; }; }
lacks() { if grep -qF -- "$2" "$work/$1.out"; then cat "$work/$1.out"; fail "$1: the run printed: $2"; fi; }

# run NAME FOLDER COMMAND...: one scripts/run on the data folder FOLDER, its output in $work/NAME.out.
run() {
  mkdir -p "$work/$2"
  KOZ_DEVICE_NOW=2026-12-17T13:50:00+09:00 KOZ_RUN_NO_SETUP=1 KOZ_BUILD_DIR="$build" KOZ_HOME="$work/$2" \
    "$root/scripts/run" "${@:3}" quit >"$work/$1.out" 2>&1 </dev/null || echo "exit $?" >>"$work/$1.out"
}
login=('open koz://signin' 'tap login.email' 'type loginEmail.email traveller@example.com'
       'type loginEmail.password secret1' 'tap loginEmail.login')
signed_in_profile='  row 0.0 "김여행 · traveller@example.com"'

# ---- A torn keychain: set aside, signed out, and a login holds.
run first torn 'tap 프로필' "${login[@]}" 'tap 프로필' screen
holds first "$signed_in_profile"
head -c 20 "$work/torn/keychain.json" >"$work/torn/torn" && mv "$work/torn/torn" "$work/torn/keychain.json"
cp "$work/torn/keychain.json" "$work/torn.keychain"
run torn torn 'tap 프로필' screen "${login[@]}" 'tap 프로필' screen
holds torn "Keychain: $work/torn/keychain.json is not a keychain file; set aside as $work/torn/keychain.set-aside-1.json, the keychain starts empty"
[[ "$(grep -c '^Keychain: ' "$work/torn.out")" == 1 ]] || { cat "$work/torn.out"; fail "the torn keychain was said more than once"; }
cmp -s "$work/torn.keychain" "$work/torn/keychain.set-aside-1.json" || fail "the torn keychain was not kept as it was"
grep -qF '  row 0.0 "로그인하고 코주나의 다양한 혜택을 받아보세요. · ' "$work/torn.out" || fail "the run after the torn keychain does not start signed out"
holds torn "$signed_in_profile"
run after_torn torn 'tap 프로필' screen
holds after_torn "$signed_in_profile"
lacks after_torn 'Keychain: '

# ---- A torn store of the phone and a damaged part of the kept world: each set aside, and the run's own change kept.
wish=('open koz://offers/105' 'tap offerDetail.wish')
run first_world world "${login[@]}" "${wish[@]}"
holds first_world 'toast "위시리스트에 추가되었습니다."'
python3 - "$work/world/fixture-world.json" <<'EOF'
import json, sys
kept = json.load(open(sys.argv[1]))
kept["domains"]["wishes"] = {"5001": "notalist"}
json.dump(kept, open(sys.argv[1], "w"))
EOF
printf 'SQLite format 3\0torn' >"$work/world/UserDefaults.sqlite"
run damaged world "${login[@]}" 'open koz://offers/2101' 'tap offerDetail.wish' back 'tap 위시리스트' screen
holds damaged "fixture-api: the kept world $work/world/fixture-world.json holds parts it cannot serve (wishes.5001 is not a list); set aside as $work/world/fixture-world.set-aside-1.json, its part wishes starts from the catalogue and the rest of it is served"
grep -qE "^UserDefaults: $work/world/UserDefaults.sqlite .*; set aside as $work/world/UserDefaults.set-aside-1.sqlite, the store starts empty$" \
  "$work/damaged.out" || { cat "$work/damaged.out"; fail "the torn store was not set aside with its line"; }
holds damaged 'toast "위시리스트에 추가되었습니다."'
lacks damaged 'changed wishes'
run after_damaged world 'tap 위시리스트' screen
lacks after_damaged 'set aside'
# wished SCREEN...: the wish list a run printed last, its rows alone.
wished() { sed -n '/^KOZWishlistContainerViewController/,/^[^ ]/p' "$1" | grep '^  '; }
diff <(wished "$work/damaged.out") <(wished "$work/after_damaged.out") ||
  fail "the run after the damaged files does not show what that run wished"

# ---- Two runs on one folder: the second stops before it changes anything.
mkfifo "$work/commands"
KOZ_DEVICE_NOW=2026-12-17T13:50:00+09:00 KOZ_RUN_SIGNED_IN=1 KOZ_RUN_NO_SETUP=1 KOZ_BUILD_DIR="$build" \
  KOZ_HOME="$work/shared" "$root/scripts/run" <"$work/commands" >"$work/a.out" 2>&1 &
runner=$!
exec 3>"$work/commands"
# said [N] TEXT: waits until run A has printed the line TEXT (N times). A settles
# every command before it reads the next, so the line of a command sent
# after others says that they are done.
said() {
  local times=1
  [[ $# == 2 ]] && { times="$1"; shift; }
  for _ in $(seq 1 600); do
    [[ "$(grep -cxF -- "$1" "$work/a.out")" -ge "$times" ]] && return 0
    kill -0 "$runner" 2>/dev/null || break
    sleep 0.05
  done
  cat "$work/a.out"
  fail "run A did not print: $1"
}
printf '%s\n' 'open koz://offers/105' 'tap offerDetail.wish' back screen >&3
said '> screen'
said 'toast "위시리스트에 추가되었습니다."'
in_use="the data folder $work/shared is in use by another run"
mkdir -p "$work/shared"
run second shared 'open koz://offers/3101' 'tap offerDetail.wish'
[[ "$(cat "$work/second.out")" == "scripts/run: $in_use"$'\n'"exit 3" ]] || { cat "$work/second.out"; fail "the second run was not stopped in one line"; }
status=0
KOZ_HOME="$work/shared" "$app" --api-host 127.0.0.1:1 --skip-tutorial quit >"$work/app.out" 2>&1 || status=$?
[[ "$status" == 3 && "$(cat "$work/app.out")" == "KozunaTraveler: $in_use" ]] || { cat "$work/app.out"; fail "a second application on the folder was not stopped"; }
status=0
"$api" --state "$work/shared/fixture-world.json" >/dev/null 2>"$work/api.out" || status=$?
[[ "$status" == 3 && "$(cat "$work/api.out")" == "fixture-api: $in_use" ]] || { cat "$work/api.out"; fail "a second fixture API on the folder was not stopped"; }
printf '%s\n' 'open koz://offers/2101' 'tap offerDetail.wish' back screen >&3
said 2 '> screen'

# ---- A write that fails, said as it fails and when it works again.
# A folder where the kept world goes: the next writes cannot put it there.
[[ -s "$work/shared/fixture-world.json" ]] || fail "run A kept nothing before the failed writes"
mv "$work/shared/fixture-world.json" "$work/shared.world"
mkdir "$work/shared/fixture-world.json"
printf '%s\n' 'open koz://offers/3101' 'tap offerDetail.wish' back screen >&3
said 3 '> screen'
said 'fixture-api: cannot write the kept world '"$work/shared/fixture-world.json"' (Is a directory); it is tried again at the next change and as the server stops'
printf '%s\n' 'open koz://offers/3102' 'tap offerDetail.wish' back screen >&3
said 4 '> screen'
rmdir "$work/shared/fixture-world.json"
printf '%s\n' 'open koz://offers/3103' 'tap offerDetail.wish' back 'tap 위시리스트' screen quit >&3
exec 3>&-
wait "$runner" || fail "run A failed"
cat "$work/a.out"
[[ "$(grep -c '^fixture-api: ' "$work/a.out")" == 2 ]] || fail "the failed writes were said more than once"
grep -qxF "fixture-api: the world is kept in $work/shared/fixture-world.json again" "$work/a.out" ||
  fail "the write that worked again was not said"
run after_a shared 'tap 위시리스트' screen
diff <(wished "$work/a.out") <(wished "$work/after_a.out") ||
  fail "the next run lost a wish run A announced"
for id in 105 2101 3101 3102 3103; do
  python3 -c "import json,sys; kept=json.load(open(sys.argv[1])); sys.exit(0 if any(w['offer']==int(sys.argv[2]) for w in kept['domains']['wishes']['5001']) else 1)" \
    "$work/shared/fixture-world.json" "$id" || fail "the kept world lost the wish of $id"
done
echo "end-to-end: ok"

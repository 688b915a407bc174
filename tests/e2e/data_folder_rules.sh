#!/usr/bin/env bash
# End to end: the data folder's rules hold for each of its files, each run
# through scripts/run as a user meets it. Each store (the phone's settings,
# the keychain, the kept world) with a one-byte file, a folder in its place
# or an earlier set-aside under the name the next would take is set aside
# with one line naming both names, nothing earlier is replaced, and the run
# that follows keeps every change the run made; one that cannot be written
# (immutable, which needs root) says so in one line, and in one more as the
# last try at the run's end fails too (every store's change is held and
# tried again to the run's end), is left as it was and gets no journal files
# beside it. Each lock (the application's, the fixture
# API's) with a folder in its place or a file that cannot be opened for
# writing stops the run with one line naming the lock file and why: through
# scripts/run before anything is written in the folder, and each program
# started alone before it makes any store. The folder's own log as a link or
# a hard link to another file (of the folder or outside it) is set aside with
# one line, the run starts on a new log, and the file it led to is unwritten. A fixture API killed outright leaves its login, with the
# traveller's token, and its certificates in the data folder only, and the
# next run on the folder leaves nothing of either.
#   data_folder_rules.sh <KozunaTraveler> <fixture-api>
set -euo pipefail
# shellcheck source=tests/e2e/scripts_run.sh
source "$(dirname "$0")/scripts_run.sh" "$1" "$2"
# shellcheck source=scripts/start-fixture-api
source "$root/scripts/start-fixture-api"
fail() { echo "$1"; exit 1; }
root_user=""
[[ "$(id -u)" == 0 ]] && root_user=1
# Every file made immutable is made writable again before the work folder goes
# (its links, which have no such flag, aside).
trap 'chattr -R -i "$work" 2>/dev/null || true; rm -rf "$work"' EXIT

# run FOLDER OUT COMMAND...: one scripts/run on FOLDER, what it printed (and a failed exit) in OUT.
run() {
  KOZ_DEVICE_NOW=2026-12-17T13:50:00+09:00 KOZ_RUN_NO_SETUP=1 KOZ_BUILD_DIR="$build" KOZ_HOME="$1" \
    "$root/scripts/run" "${@:3}" quit >"$2" 2>&1 </dev/null || echo "exit $?" >>"$2"
}
# unwritable PATH / writable PATH: PATH cannot be written, by anyone (root
# too, through the immutable flag), or can again. False where it cannot be made so.
unwritable() { if [[ -n "$root_user" ]]; then chattr +i "$1" 2>/dev/null; else chmod a-w "$1"; fi; }
writable() { if [[ -n "$root_user" ]]; then chattr -i "$1"; else chmod u+w "$1"; fi; }
launches() {
  python3 - "$1/UserDefaults.sqlite" <<'EOF'
import sqlite3, struct, sys
row = sqlite3.connect(sys.argv[1]).execute("SELECT value FROM defaults WHERE key = 'LaunchCount'").fetchone()
print(struct.unpack("<q", row[0][1:9])[0] if row else 0)
EOF
}
wishes_105() {
  python3 -c "import json,sys; kept=json.load(open(sys.argv[1])); sys.exit(0 if any(w['offer']==105 for w in kept['domains']['wishes']['5001']) else 1)" \
    "$1/fixture-world.json"
}
change=('open koz://signin' 'tap login.email' 'type loginEmail.email traveller@example.com'
        'type loginEmail.password secret1' 'tap loginEmail.login' 'open koz://offers/105' 'tap offerDetail.wish')
signed_in_profile='  row 0.0 "김여행 · traveller@example.com"'

# store_case FILE KIND: the store FILE made KIND (one-byte, folder, earlier, unwritable) in a folder
# of its own; run A changes every store, run B then shows what was kept.
store_case() {
  local file="$1" kind="$2" folder="$work/$1.$2"
  local stem="${file%.*}" extension=".${file##*.}"
  local aside1="$folder/$stem.set-aside-1$extension" aside2="$folder/$stem.set-aside-2$extension"
  mkdir -p "$folder"
  case "$kind" in
    one-byte) printf x >"$folder/$file" ;;
    folder) mkdir "$folder/$file" ;;
    earlier) printf x >"$folder/$file"; printf earlier >"$aside1" ;;
    unwritable)
      # A run before makes the store: a login the keychain and the settings,
      # a wish the world (which run A's tap then takes back).
      if [[ "$file" == fixture-world.json ]]; then run "$folder" "$folder.before" "${change[@]}"
      else run "$folder" "$folder.before" "${change[@]:0:5}"; fi
      cp -a "$folder/$file" "$folder.copy"
      unwritable "$folder/$file" || fail "$file: cannot be made unwritable"
      ;;
  esac
  run "$folder" "$folder.a" "${change[@]}"
  local said
  said="$(grep -F "$folder/$file" "$folder.a" || true)"
  # One line names the file, and nothing else of the folder's stores is
  # said; a write tried again to the run's end, one more as its last try fails.
  local lines=1
  [[ "$kind" == unwritable ]] && lines=2
  [[ "$(grep -cF "$folder/$file" "$folder.a")" == "$lines" && "$(grep -cE '^(UserDefaults|Keychain|KOZUserDefault|fixture-api): ' "$folder.a")" == "$lines" ]] ||
    { cat "$folder.a"; fail "$file $kind: not said in $lines line(s)"; }
  if ((lines == 2)); then
    [[ "$said" == *", the change is not kept" || "$said" == *"; changes are kept in memory only" ||
       "$said" == *"; what this run changes is lost when it ends, unless keeping works again" ]] ||
      fail "$file $kind: the last try was said as: $said"
  fi
  case "$kind" in
    one-byte | folder)
      [[ "$said" == *" set aside as $aside1, "* ]] || fail "$file $kind: said as: $said"
      if [[ "$kind" == folder ]]; then [[ -d "$aside1" ]]; else [[ "$(cat "$aside1")" == x ]]; fi ||
        fail "$file $kind: not kept under $aside1"
      ;;
    earlier)
      [[ "$said" == *" set aside as $aside2, "* ]] || fail "$file $kind: said as: $said"
      [[ "$(cat "$aside1")" == earlier && "$(cat "$aside2")" == x ]] || fail "$file $kind: an earlier set-aside was replaced"
      ;;
    unwritable)
      [[ "$said" == *"cannot "*"$folder/$file"*"Operation not permitted"* || "$said" == *"cannot "*"$folder/$file"*"Permission denied"* ]] ||
        fail "$file $kind: said as: $said"
      writable "$folder/$file"
      cmp -s "$folder/$file" "$folder.copy" || fail "$file $kind: the file was changed"
      for companion in "$folder/$file"-*; do [[ ! -e "$companion" ]] || fail "$file $kind: left $companion"; done
      ;;
  esac
  local after_a
  after_a="$(launches "$folder")"
  run "$folder" "$folder.b" 'tap 프로필' screen
  if grep -qF 'set aside' "$folder.b" || grep -qF 'cannot ' "$folder.b"; then cat "$folder.b"; fail "$file $kind: run B: said again"; fi
  grep -qxF -- "$signed_in_profile" "$folder.b" || { cat "$folder.b"; fail "$file $kind: run B is not signed in"; }
  [[ "$(launches "$folder")" == $((after_a + 1)) ]] || fail "$file $kind: run B did not count on from run A's launches"
  # A world that could not be written keeps nothing of run A, as it said.
  [[ "$file $kind" == "fixture-world.json unwritable" ]] || wishes_105 "$folder" || fail "$file $kind: the kept world lost run A's wish"
}

# lock_case LOCK KIND: the lock LOCK made KIND (folder, unwritable); the run stops at it.
lock_case() {
  local lock="$1" kind="$2" folder="$work/$1.$2" program
  program="$([[ "$lock" == fixture-api.lock ]] && echo fixture-api || echo KozunaTraveler)"
  mkdir -p "$folder"
  case "$kind" in
    folder) mkdir "$folder/$lock" ;;
    unwritable) : >"$folder/$lock"; unwritable "$folder/$lock" || fail "$lock: cannot be made unwritable" ;;
  esac
  # scripts/run finds it before it starts the fixture API, which would
  # otherwise write into the folder before the application stopped.
  run "$folder" "$folder.a" "${change[@]}"
  stops_at_lock "$folder" "$lock" "$kind" scripts/run "$folder.a"
  [[ "$(ls -A "$folder")" == "$lock" ]] || { ls -A "$folder"; fail "$lock $kind: the run touched the folder"; }
  # The program itself stops at it the same way, started without the script
  # (the application before it would reach the API at its unused address).
  if [[ "$program" == fixture-api ]]; then
    "$api" --info "$folder.info" --state "$folder/fixture-world.json" >"$folder.b" 2>&1 </dev/null ||
      echo "exit $?" >>"$folder.b"
  else
    KOZ_HOME="$folder" "$app" --api-host 127.0.0.1:9 --skip-tutorial >"$folder.b" 2>&1 </dev/null || echo "exit $?" >>"$folder.b"
  fi
  stops_at_lock "$folder" "$lock" "$kind" "$program" "$folder.b"
  for store in UserDefaults.sqlite keychain.json fixture-world.json; do
    [[ ! -e "$folder/$store" ]] || fail "$lock $kind: the run went on to make $store"
  done
  [[ "$kind" != unwritable ]] || writable "$folder/$lock"
}
# stops_at_lock FOLDER LOCK KIND PROGRAM OUT: OUT is PROGRAM's one line naming the lock and why, then exit 4.
stops_at_lock() {
  [[ "$(sed -n 1p "$5")" == "$4: cannot take the lock $1/$2: "* && "$(sed -n 2p "$5")" == "exit 4" &&
     "$(wc -l <"$5")" == 2 ]] || { cat "$5"; fail "$2 $3 ($4): the run did not stop with one line naming the lock"; }
  [[ "$3" != folder ]] || grep -qF ": Is a directory" "$5" || fail "$2 $3 ($4): the reason is not given"
}

# log_case KIND: the folder's own traveler.log made KIND, a link or a hard
# link to another file: of the folder (the keychain, an image cache entry) or
# outside it. The run sets it aside with one line and starts on a new log of
# its own, the file it led to keeps every byte (a hard link's under its
# set-aside name too), and the next run says nothing.
log_case() {
  local kind="$1" folder="$work/log.$1" target said=("KOZLog: $work/log.$1/traveler.log ")
  run "$folder" "$folder.before"
  grep -qF 'exit ' "$folder.before" && { cat "$folder.before"; fail "log $kind: the first run failed"; }
  case "$kind" in
    *keychain) target="$folder/keychain.json" ;;
    *cache-entry) target="$folder/ImageCache/$(find "$folder/ImageCache" -maxdepth 1 -type f ! -name '.*' -printf '%f\n' | sort | head -1)" ;;
    *outside) target="$work/log.$kind.theirs"; echo theirs >"$target" ;;
  esac
  [[ -f "$target" ]] || fail "log $kind: no $target to link to"
  case "$kind" in
    link-*) said+=("is not a file") ;;
    *outside) said+=("is a link to another file") ;;
    *) said+=("is a link to the data folder's own $target") ;;
  esac
  rm "$folder/traveler.log"
  if [[ "$kind" == link-* ]]; then ln -s "$target" "$folder/traveler.log"; else ln "$target" "$folder/traveler.log"; fi
  local before aside="$folder/traveler.set-aside-1.log"
  before="$(cksum <"$target")"
  run "$folder" "$folder.a"
  if grep -qF 'exit ' "$folder.a" || ! grep -q '^KOZMainV2ViewController' "$folder.a"; then
    cat "$folder.a"; fail "log $kind: the run did not start"
  fi
  [[ "$(grep -cE '^(UserDefaults|Keychain|KOZUserDefault|KOZLog|ImageCache|fixture-api|scripts/run): ' "$folder.a")" == 1 ]] &&
    grep -qxF "${said[0]}${said[1]}; set aside as $aside, the log starts anew" "$folder.a" ||
    { cat "$folder.a"; fail "log $kind: not set aside in its one line"; }
  [[ "$(cksum <"$target")" == "$before" ]] || fail "log $kind: $target was written through the link"
  [[ "$kind" == link-* || "$(cksum <"$aside")" == "$before" ]] || fail "log $kind: the set-aside link was written"
  [[ -f "$folder/traveler.log" && ! -L "$folder/traveler.log" && "$(stat -c %h "$folder/traveler.log")" == 1 &&
     -s "$folder/traveler.log" ]] || { ls -l "$folder"; fail "log $kind: the run did not start on a new log of its own"; }
  run "$folder" "$folder.b" 'tap 프로필'
  if grep -qF 'exit ' "$folder.b" || grep -qF 'set aside' "$folder.b"; then cat "$folder.b"; fail "log $kind: run B"; fi
}

cases=()
for kind in link-to-keychain hard-link-to-keychain hard-link-to-cache-entry link-outside hard-link-outside; do
  cases+=("log_case $kind")
done
for file in UserDefaults.sqlite keychain.json fixture-world.json; do
  for kind in one-byte folder earlier unwritable; do
    [[ "$kind" == unwritable && -z "$root_user" && "$file" != UserDefaults.sqlite ]] && continue
    cases+=("store_case $file $kind")
  done
done
[[ -z "$root_user" ]] && echo "skipped: a keychain and a kept world that cannot be written need root (chattr +i)"
for lock in KozunaTraveler.lock fixture-api.lock; do
  for kind in folder unwritable; do cases+=("lock_case $lock $kind"); done
done
# Side by side, each in a folder of its own; every failure is printed.
pids=()
for i in "${!cases[@]}"; do
  (${cases[$i]}) >"$work/case.$i" 2>&1 &
  pids+=($!)
done
failed=0
for i in "${!cases[@]}"; do
  if ! wait "${pids[$i]}"; then
    echo "---- ${cases[$i]}"
    cat "$work/case.$i"
    failed=1
  fi
done
((failed == 0)) || fail "a data folder's file broke its rules"

# ---- A fixture API killed outright: its login and certificates stay in the data folder only.
home="$work/killed"
mkdir -p "$home" "$work/tmp"
TMPDIR="$work/tmp" start_fixture_api "$api" "$work/killed.env" --state "$home/fixture-world.json" 2>"$work/killed.err" ||
  { cat "$work/killed.err"; fail "the fixture API did not start"; }
# shellcheck disable=SC1091
source "$work/killed.env"
[[ "$KOZ_SESSION_FILE" == "$home/"* && "$KOZ_EXTRA_CA_FILE" == "$home/"* ]] ||
  fail "the login ($KOZ_SESSION_FILE) or the certificates ($KOZ_EXTRA_CA_FILE) are outside the data folder"
kill -9 "$fixture_api_pid"
wait "$fixture_api_pid" 2>/dev/null || true
fixture_api_pid=""
[[ -z "$(find "$work/tmp" -mindepth 1)" ]] || { find "$work/tmp"; fail "the killed API left files in the temporary folder"; }
TMPDIR="$work/tmp" run "$home" "$work/after_kill" 'tap 프로필' screen
grep -qF 'exit ' "$work/after_kill" && { cat "$work/after_kill"; fail "the run after the killed API failed"; }
[[ -z "$(find "$work/tmp" -mindepth 1)" ]] || { find "$work/tmp"; fail "a run left files in the temporary folder"; }
[[ ! -e "$home/fixture-api.run" ]] || { ls -R "$home/fixture-api.run"; fail "the killed run's login and certificates are still there"; }
echo "end-to-end: ok"

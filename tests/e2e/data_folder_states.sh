#!/usr/bin/env bash
# End to end: a data folder in any state starts the run or stops it with one
# line, and never crashes or hangs it. Every file of a used folder (the
# phone's store and its journals, the keychain, the vendor identifier, the
# log, the kept world, the image cache's folder and an entry of it, each
# lock; the identifier in a folder whose keychain keeps none, as only then
# is it read) is made in turn a folder, a pipe, a link to a sound copy, a link to
# nothing, one byte, garbage, JSON of another shape and one holding
# impossible values; the kept world, the keychain and the store besides hold
# a member of another kind than the one read (the world's mark an object, a
# number or null, its catalogue a number, a wish's offer null; an item's data
# a number; a stored value a number), and the folder is run through
# scripts/run as a user meets it. Each run ends within its bound (a hang
# fails the case), exits 0 and says the file in one line where the file is
# not sound (set aside), or nothing where what stands there is
# never read (the log's and the locks' contents) or not its file's (a cache
# entry's body of another image, fetched again); a lock that
# is no file stops the run with its one line (status 4). A link's target is
# never written and a link to nothing never made. The run's own change (a
# login and a wish) is the next run's, and the next run says nothing.
#   data_folder_states.sh <KozunaTraveler> <fixture-api>
set -euo pipefail
# shellcheck source=tests/e2e/scripts_run.sh
source "$(dirname "$0")/scripts_run.sh" "$1" "$2"
fail() { echo "$1"; exit 1; }
# What the folder's owners say begins with one of these.
said_pattern='^(UserDefaults|Keychain|UIDevice|KOZLog|ImageCache|fixture-api|KozunaTraveler|scripts/run): '

# run FOLDER OUT COMMAND...: one scripts/run on FOLDER, what it printed and
# its status in OUT. A run that has not ended in 60 s is stopped (its whole
# process group, the fixture API too) and fails its case with status 124.
run() {
  local status=0
  KOZ_DEVICE_NOW=2026-12-17T13:50:00+09:00 KOZ_RUN_NO_SETUP=1 KOZ_BUILD_DIR="$build" KOZ_HOME="$1" \
    timeout -k 5 60 "$root/scripts/run" "${@:3}" quit >"$2" 2>&1 </dev/null || status=$?
  echo "exit $status" >>"$2"
}
login=('open koz://signin' 'tap login.email' 'type loginEmail.email traveller@example.com'
       'type loginEmail.password secret1' 'tap loginEmail.login')
wish=('open koz://offers/2101' 'tap offerDetail.wish')
signed_in_profile='  row 0.0 "김여행 · traveller@example.com"'
wishes_2101() {
  python3 -c "import json,sys; kept=json.load(open(sys.argv[1])); sys.exit(0 if any(w['offer']==2101 for w in kept['domains']['wishes']['5001']) else 1)" \
    "$1/fixture-world.json"
}

# ---- A used folder to start each case from: signed out, its world kept.
base="$work/base"
run "$base" "$work/base.out"
run "$work/worlded" "$work/worlded.out" "${login[@]}" 'open koz://offers/105' 'tap offerDetail.wish'
for out in base worlded; do
  grep -qxF 'exit 0' "$work/$out.out" || { cat "$work/$out.out"; fail "the $out folder could not be made"; }
done
cp "$work/worlded/fixture-world.json" "$base/"
entry="ImageCache/$(find "$base/ImageCache" -type f -printf '%f\n' | sort | head -1)"
[[ "$entry" != "ImageCache/" ]] || fail "the run cached no image"

# store_row STORE VALUE: the bytes of a copy of STORE whose launch count is
# the SQL value VALUE, on standard output.
store_row() {
  python3 - "$1" "$2" <<'EOF'
import shutil, sqlite3, sys, tempfile, os
folder = tempfile.mkdtemp()
copy = os.path.join(folder, "store")
shutil.copy(sys.argv[1], copy)
db = sqlite3.connect(copy)
db.execute("INSERT OR REPLACE INTO defaults (key, value) VALUES ('LaunchCount', %s)" % sys.argv[2])
db.commit()
db.execute("PRAGMA journal_mode=DELETE")
db.close()
sys.stdout.buffer.write(open(copy, "rb").read())
shutil.rmtree(folder)
EOF
}

# kept_member FILE POINTER VALUE: FILE's JSON with the member at POINTER
# ("/kept", "/items/0/data") made the JSON VALUE, on standard output.
kept_member() {
  python3 - "$1" "$2" "$3" <<'EOF'
import json, sys
kept = json.load(open(sys.argv[1]))
at = kept
names = sys.argv[2].split("/")[1:]
for name in names[:-1]:
    at = at[int(name)] if isinstance(at, list) else at[name]
last = names[-1]
at[int(last) if isinstance(at, list) else last] = json.loads(sys.argv[3])
print(json.dumps(kept))
EOF
}

# content FILE KIND: the bytes of FILE made KIND, on standard output.
content() {
  case "$2" in
    kept-object) kept_member "$base/$1" /kept '{}' ;;
    kept-number) kept_member "$base/$1" /kept 1 ;;
    kept-null) kept_member "$base/$1" /kept null ;;
    catalogue-number) kept_member "$base/$1" /catalogue 5 ;;
    member-kind)
      case "$1" in
        fixture-world.json) kept_member "$base/$1" /domains/wishes/5001/0/offer null ;;
        keychain.json) kept_member "$base/$1" /items/0/data 5 ;;
        UserDefaults.sqlite) store_row "$base/$1" 42 ;;
      esac
      ;;
    one-byte) printf x ;;
    garbage) python3 -c "import random,sys; r=random.Random(118); sys.stdout.buffer.write(bytes(r.randrange(256) for _ in range(4096)))" ;;
    json) printf '{"format": ["not", "this"], "items": {"x": 1}, "created": "yesterday", "version": null}' ;;
    impossible)
      case "$1" in
        UserDefaults.sqlite)
          # A sound store whose launch count is no value at all.
          store_row "$base/$1" "x'ff'" ;;
        UserDefaults.sqlite-wal)
          # A journal's header claiming pages of one byte.
          printf '\x37\x7f\x06\x82\x00\x2d\xe2\x18\x00\x00\x00\x01\x00\x00\x00\x00' ; head -c 16 /dev/zero ;;
        keychain.json)
          printf '{"format": "KOZKeychain", "version": 1, "items": [{"service": "s", "account": "a", "generic": "", "label": "", "description": "", "data": "!!"}]}' ;;
        identifierForVendor) printf 'ZZZZZZZZ-ZZZZ-ZZZZ-ZZZZ-ZZZZZZZZZZZZ' ;;
        fixture-world.json)
          python3 -c "import json,sys; kept=json.load(open(sys.argv[1])); kept['created']=1e30; print(json.dumps(kept))" "$base/$1" ;;
        ImageCache/*)
          # The entry's own address, then a picture claiming four billion pixels a side.
          head -1 "$base/$1"; printf '\x89PNG\r\n\x1a\n\0\0\0\rIHDR\xff\xff\xff\xff\xff\xff\xff\xff' ;;
        *) printf '99999999999999999999999999' ;;
      esac
      ;;
  esac
}

# expected FILE KIND: what a run says of FILE made KIND: aside (set aside in
# one line), none, stop (one line, status 4), or skip.
expected() {
  local in_place=""  # something that is no file stands in its place
  case "$2" in folder | pipe | link | dangling) in_place=1 ;; esac
  case "$1:$2" in
    # A folder is what the cache's place holds; it has no values of its own.
    ImageCache:folder | ImageCache:impossible) echo skip ;;
    # An entry is the next run's too (keyed by what names the image, not the
    # API's port): no file in its place is set aside; a body that is not its
    # image's is fetched again, unsaid.
    ImageCache/*) if [[ -n "$in_place" ]]; then echo aside; else echo none; fi ;;
    *.lock:*) if [[ -n "$in_place" ]]; then echo stop; else echo none; fi ;;
    # Their contents are never read: the log is appended to, SQLite drops a journal that is none.
    traveler.log:* | UserDefaults.sqlite-wal:* | UserDefaults.sqlite-journal:*) if [[ -n "$in_place" ]]; then echo aside; else echo none; fi ;;
    *) echo aside ;;
  esac
}

# digest PATH: what a file or a folder holds, to tell whether anything was written.
digest() {
  if [[ -d "$1" ]]; then (cd "$1" && find . -type f -exec cksum {} + | sort); else cksum <"$1"; fi
}

# state_case FILE KIND: the case in a copy of the base folder of its own.
state_case() {
  local file="$1" kind="$2" outcome folder="$work/case.${1//\//_}.$2"
  outcome="$(expected "$file" "$kind")"
  [[ "$outcome" != skip ]] || return 0
  cp -a "$base" "$folder"
  local at="$folder/$file" target="$folder.target" gone="$folder.gone"
  if [[ -e "$base/$file" ]]; then cp -a "$base/$file" "$target"; else printf 'a sound copy\n' >"$target"; fi
  rm -rf "$at"
  # The vendor identifier is read only where the keychain keeps none.
  [[ "$file" != identifierForVendor ]] || rm "$folder/keychain.json"
  case "$kind" in
    folder) mkdir "$at" ;;
    pipe) mkfifo "$at" ;;
    link) ln -s "$target" "$at" ;;
    dangling) ln -s "$gone" "$at" ;;
    *) content "$file" "$kind" >"$at" ;;
  esac
  local before
  before="$(digest "$target")"
  run "$folder" "$folder.a" "${login[@]}" "${wish[@]}"
  local lines
  lines="$(grep -E "$said_pattern" "$folder.a" || true)"
  local count
  count="$(grep -cE "$said_pattern" "$folder.a" || true)"
  case "$outcome" in
    stop)
      if ! [[ "$count" == 1 && "$lines" == *"$at"* ]] || ! grep -qxF 'exit 4' "$folder.a"; then
        cat "$folder.a"; fail "$file $kind: the run did not stop with one line naming the file"
      fi
      return 0
      ;;
    none) [[ "$count" == 0 ]] || { cat "$folder.a"; fail "$file $kind: said what it need not"; } ;;
    aside)
      [[ "$count" == 1 && "$lines" == *"$at"* ]] || { cat "$folder.a"; fail "$file $kind: not said in one line naming the file"; }
      [[ "$lines" == *" set aside as "* ]] || fail "$file $kind: not set aside: $lines"
      [[ "$lines" != *"exception"* ]] || fail "$file $kind: a library's exception was said: $lines"
      ;;
  esac
  grep -qxF 'exit 0' "$folder.a" || { cat "$folder.a"; fail "$file $kind: run A did not end well"; }
  grep -qxF 'toast "위시리스트에 추가되었습니다."' "$folder.a" || { cat "$folder.a"; fail "$file $kind: run A made no change"; }
  [[ "$(digest "$target")" == "$before" ]] || fail "$file $kind: a link's target was written"
  [[ ! -e "$gone" ]] || fail "$file $kind: a link's target was made"
  run "$folder" "$folder.b" 'tap 프로필' screen
  grep -qxF 'exit 0' "$folder.b" || { cat "$folder.b"; fail "$file $kind: run B did not end well"; }
  ! grep -qE "$said_pattern" "$folder.b" || { cat "$folder.b"; fail "$file $kind: run B said something again"; }
  grep -qxF -- "$signed_in_profile" "$folder.b" || { cat "$folder.b"; fail "$file $kind: run B is not signed in"; }
  wishes_2101 "$folder" || fail "$file $kind: the kept world lost run A's wish"
}

cases=()
for file in UserDefaults.sqlite UserDefaults.sqlite-wal UserDefaults.sqlite-journal keychain.json identifierForVendor traveler.log \
            fixture-world.json ImageCache "$entry" KozunaTraveler.lock fixture-api.lock; do
  for kind in folder pipe link dangling one-byte garbage json impossible; do cases+=("$file $kind"); done
done
for kind in kept-object kept-number kept-null catalogue-number; do cases+=("fixture-world.json $kind"); done
for file in fixture-world.json keychain.json UserDefaults.sqlite; do cases+=("$file member-kind"); done
# Eight side by side, each in a folder of its own; every failure is printed.
failed=0
running=0
declare -A case_of=()
finish_one() {
  local done_pid=""
  wait -n -p done_pid && return 0
  echo "---- ${cases[${case_of[$done_pid]}]}"
  cat "$work/log.${case_of[$done_pid]}"
  failed=1
}
for i in "${!cases[@]}"; do
  if ((running >= 8)); then finish_one || true; running=$((running - 1)); fi
  # shellcheck disable=SC2086
  (state_case ${cases[$i]}) >"$work/log.$i" 2>&1 &
  case_of[$!]=$i
  running=$((running + 1))
done
while ((running > 0)); do finish_one || true; running=$((running - 1)); done
((failed == 0)) || fail "a data folder in some state broke its run"
echo "end-to-end: ok"

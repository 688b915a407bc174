#!/usr/bin/env bash
# End to end: a setting never harms the data folder. A path setting
# (KOZ_LOG_FILE, KOZ_RESOURCES, KOZ_EXTRA_CA_FILE) naming one of the folder's
# own files or folders, one of their journals or set-asides, the folder
# itself, or a link (symbolic or hard, under any name inside the folder or
# outside it, to an image cache entry too) to any of them, a path leading
# into a folder not made yet, and a value the run refuses (an unknown
# zone, a clock off the phone's days, a delay that is no number), each stops
# the run with one line naming the setting and its status 2, through
# scripts/run, the application alone and the fixture API alone alike, and
# the folder's listing and every byte of it are as they were. So does a
# screen size no phone has, a --session file that cannot be read or is the
# folder's own (refused by the check, before the fixture API writes
# anything) and a --parent that is no process id or not the program's
# parent; only arguments that cannot be read at all (an unknown option, an
# option without its value) add the usage line. The log's own
# traveler.log stays the setting's to name, and a log's link pointed at the
# keychain once the log is open changes nothing. A KOZ_HOME that is a link to
# nothing stops the run with one line naming the folder. scripts/run --check
# judges as a run would and writes nothing, in the folder or in TMPDIR.
#   settings_refused.sh <KozunaTraveler> <fixture-api>
set -euo pipefail
# shellcheck source=tests/e2e/scripts_run.sh
source "$(dirname "$0")/scripts_run.sh" "$1" "$2"
fail() { echo "$1"; exit 1; }
now=2026-12-17T13:50:00+09:00
home="$work/home"

# snapshot FOLDER: every entry's name, kind, mode and size, and every file's bytes.
snapshot() {
  (cd "$1" && find . -printf '%p %y %m %s\n' | sort && find . -type f -print0 | sort -z | xargs -0 -r md5sum)
}
# A folder as a run leaves it, with a traveller's change kept in its world.
KOZ_DEVICE_NOW="$now" KOZ_RUN_NO_SETUP=1 KOZ_BUILD_DIR="$build" KOZ_HOME="$home" "$root/scripts/run" \
  'open koz://signin' 'tap login.email' 'type loginEmail.email traveller@example.com' \
  'type loginEmail.password secret1' 'tap loginEmail.login' 'open koz://offers/105' 'tap offerDetail.wish' quit \
  >"$work/first.out" 2>&1 </dev/null || { cat "$work/first.out"; fail "the first run failed"; }
for file in fixture-world.json keychain.json UserDefaults.sqlite identifierForVendor KozunaTraveler.lock \
  fixture-api.lock ImageCache traveler.log; do
  [[ -e "$home/$file" ]] || { ls -A "$home"; fail "the first run left no $file"; }
done
ln -s "$home/keychain.json" "$work/link-to-keychain"
ln -s "$home" "$work/link-to-home"
ln "$home/fixture-world.json" "$work/hard-link-to-world"
# Hard links under names of the user's: inside the folder (in a folder of
# the user's there, and beside the keychain) and outside it to an entry of
# the image cache.
mkdir "$home/sub"
ln "$home/fixture-world.json" "$home/sub/hl"
ln "$home/keychain.json" "$home/mylog"
cached="$(cd "$home/ImageCache" && find . -maxdepth 1 -type f ! -name '.*' -printf '%f\n' | sort | head -1)"
[[ -n "$cached" ]] || fail "the first run cached no image"
ln "$home/ImageCache/$cached" "$work/hard-link-to-cache-entry"
before="$(snapshot "$home")"

# refused WHO SETTING=VALUE PREFIX [ARGUMENT...]: one run by WHO (run:
# scripts/run; app: the application alone; api: the fixture API alone on the
# folder) with the setting and the arguments stops with status 2 and one line
# beginning with PREFIX, and leaves the folder as it was.
refused() {
  local who="$1" setting="$2" prefix="$3" status=0
  shift 3
  case "$who" in
    run) env "$setting" KOZ_DEVICE_NOW="${row_clock:-$now}" KOZ_RUN_NO_SETUP=1 KOZ_BUILD_DIR="$build" \
           KOZ_HOME="${row_home:-$home}" "$root/scripts/run" "$@" screen quit >"$work/row.out" 2>&1 </dev/null || status=$? ;;
    app) env "$setting" KOZ_HOME="${row_home:-$home}" "$app" "$@" --skip-tutorial quit >"$work/row.out" 2>&1 </dev/null ||
           status=$? ;;
    api) env "$setting" "$api" "$@" --state "$home/fixture-world.json" >"$work/row.out" 2>&1 </dev/null ||
           status=$? ;;
  esac
  local row="$who $setting${*:+ $*}"
  [[ "$status" == 2 ]] || { cat "$work/row.out"; fail "$row: exited $status"; }
  [[ "$(wc -l <"$work/row.out")" == 1 ]] || { cat "$work/row.out"; fail "$row: not one line"; }
  [[ "$(cat "$work/row.out")" == "$prefix"* ]] || { cat "$work/row.out"; fail "$row: not the line of $prefix"; }
  [[ "$(snapshot "$home")" == "$before" ]] || { diff <(echo "$before") <(snapshot "$home"); fail "$row: the folder changed"; }
  [[ ! -e "$home/fixture-api.run" ]] || fail "$row: a run folder was made"
  [[ -z "${row_home:-}" || ! -e "$row_home" ]] || fail "$row: the data folder $row_home was made"
}

# Each of the folder's own entries, one absent too, named outright, by a
# spelling of its own and through links.
for entry in fixture-world.json keychain.json UserDefaults.sqlite UserDefaults.sqlite-wal UserDefaults.sqlite-journal \
  identifierForVendor KozunaTraveler.lock fixture-api.lock ImageCache ImageCache/new-entry fixture-api.run \
  keychain.set-aside-1.json ""; do
  refused run "KOZ_LOG_FILE=$home/$entry" "KOZ_LOG_FILE: $home/$entry "
done
for path in "$work/link-to-keychain" "$work/link-to-home/keychain.json" "$work/hard-link-to-world" \
  "$home/ImageCache/../keychain.json" "$work/link-to-home"; do
  refused run "KOZ_LOG_FILE=$path" "KOZ_LOG_FILE: $path "
  refused app "KOZ_LOG_FILE=$path" "KOZ_LOG_FILE: $path "
done
# A hard link anywhere is the file it links to, for the log and the CA file alike.
own="is a link to the data folder's own"
for setting in KOZ_LOG_FILE KOZ_EXTRA_CA_FILE; do
  for row in "$home/sub/hl:$home/fixture-world.json" "$home/mylog:$home/keychain.json" \
    "$work/hard-link-to-cache-entry:$home/ImageCache/$cached"; do
    path="${row%%:*}"
    for who in run app; do
      refused "$who" "$setting=$path" "$setting: $path $own ${row#*:}; name a path outside the data folder"
    done
  done
done
# A folder not made yet: a path that leads where it will be is its own, and
# nothing is made.
ln -s "$work/not-made" "$work/to-not-made"
for path in "$work/not-made/home/keychain.json" "$work/to-not-made/home/fixture-world.json" \
  "$work/not-made/home/ImageCache/entry"; do
  for who in run app; do
    row_home="$work/not-made/home" refused "$who" "KOZ_LOG_FILE=$path" "KOZ_LOG_FILE: $path is the data folder's own "
  done
done
[[ ! -e "$work/not-made" ]] || fail "a refused setting made the folder above a data folder not made yet"
refused run "KOZ_RESOURCES=$home" "KOZ_RESOURCES: $home is the data folder itself"
refused run "KOZ_RESOURCES=$work" "KOZ_RESOURCES: $work holds no resources"
refused app "KOZ_EXTRA_CA_FILE=$home/keychain.json" "KOZ_EXTRA_CA_FILE: $home/keychain.json "

# Values refused, by each program alike.
for zone in Mars/Olympus ../../etc/passwd; do
  for who in run app api; do
    prefix="KOZ_DEVICE_TIME_ZONE: unknown time zone $zone"
    [[ "$who" == api ]] && prefix="fixture-api: $prefix"
    refused "$who" "KOZ_DEVICE_TIME_ZONE=$zone" "$prefix"
  done
done
for clock in 2201-01-01T00:00:00+09:00 yesterday; do
  row_clock="$clock" refused run "KOZ_DEVICE_NOW=$clock" "KOZ_DEVICE_NOW: "
  refused app "KOZ_DEVICE_NOW=$clock" "KOZ_DEVICE_NOW: "
  refused api "KOZ_DEVICE_NOW=$clock" "fixture-api: KOZ_DEVICE_NOW"
done
for delay in -1 60001 nan 12ms; do
  refused run "KOZ_FIXTURE_DELAY_MS=$delay" "fixture-api: the delay is a number of milliseconds from 0 to 60000, not $delay"
  refused api "KOZ_FIXTURE_DELAY_MS=$delay" "fixture-api: the delay is a number of milliseconds from 0 to 60000, not $delay"
done

# Screen sizes no phone has, by scripts/run and the application alone.
for width in abc 0 -5 nan 1e308 99999999999 319.5 375.25; do
  for who in run app; do
    refused "$who" "KOZ_SCREEN_WIDTH=$width" \
      "KOZ_SCREEN_WIDTH: the screen's width is a number of points a phone's screen has, 320 to 480 in whole or half points, not $width"
  done
done
for height in 2 1025 inf; do
  for who in run app; do
    refused "$who" "KOZ_SCREEN_HEIGHT=$height" \
      "KOZ_SCREEN_HEIGHT: the screen's height is a number of points a phone's screen has, 480 to 1024 in whole or half points, not $height"
  done
done

# A login that cannot be read is refused with the settings, before the
# fixture API writes anything: by scripts/run's check as by the application.
mkfifo "$work/session-pipe"
echo '{"data":{"user":{"id":1}}}' >"$work/session-without-token.json"
for who in run app; do
  for file in "$work/no-session.json" "$work/session-pipe" "$work"; do
    refused "$who" "KOZ_DEVICE_NOW=$now" "--session: cannot read $file (" --session "$file"
  done
  refused "$who" "KOZ_DEVICE_NOW=$now" "--session: $work/session-without-token.json holds no API client with a token" \
    --session "$work/session-without-token.json"
done
# How many lines each refusal of an argument prints, by scripts/run and the
# application alike, with its status 2 and the folder left as it was: one,
# its line, for every value refused; two, the line and the usage, only where
# the arguments cannot be read at all (an unknown option, an option without
# its value, given last). LINES|FIRST LINE'S BEGINNING|ARGUMENT...
argument_rows=(
  "1|--session: $home/keychain.json is the data folder's own $home/keychain.json; name a path outside the data folder|--session|$home/keychain.json"
  "1|--session: cannot read $work/no-session.json (|--session|$work/no-session.json"
  "1|--parent needs the id of the process that started the run, e.g. --parent \$\$|--parent|1"
  "1|--parent needs the id of the process that started the run, e.g. --parent \$\$|--parent|12x"
  "2|unknown option --bogus|--bogus"
  "2|--session needs a file|--session"
  "2|--api-host needs a host|--api-host"
  "2|--parent needs the id of the process that started the run|--parent"
)
for entry in "${argument_rows[@]}"; do
  IFS='|' read -r -a fields <<<"$entry"
  for who in run app; do
    status=0
    if [[ "$who" == run ]]; then
      KOZ_DEVICE_NOW="$now" KOZ_RUN_NO_SETUP=1 KOZ_BUILD_DIR="$build" KOZ_HOME="$home" "$root/scripts/run" quit \
        "${fields[@]:2}" >"$work/row.out" 2>&1 </dev/null || status=$?
    else
      KOZ_DEVICE_NOW="$now" KOZ_HOME="$home" "$app" quit "${fields[@]:2}" >"$work/row.out" 2>&1 </dev/null || status=$?
    fi
    row="$who ${fields[*]:2}"
    [[ "$status" == 2 ]] || { cat "$work/row.out"; fail "$row: exited $status"; }
    [[ "$(wc -l <"$work/row.out")" == "${fields[0]}" ]] || { cat "$work/row.out"; fail "$row: not ${fields[0]} lines"; }
    [[ "$(head -1 "$work/row.out")" == "${fields[1]}"* ]] || { cat "$work/row.out"; fail "$row: not the line of ${fields[1]}"; }
    [[ "${fields[0]}" == 1 || "$(sed -n 2p "$work/row.out")" == "usage: KozunaTraveler "* ]] ||
      { cat "$work/row.out"; fail "$row: the usage does not follow"; }
    [[ "$(snapshot "$home")" == "$before" ]] || { diff <(echo "$before") <(snapshot "$home"); fail "$row: the folder changed"; }
  done
done
# A --parent that is not the program's parent (this shell's own parent) is one line.
refused app "KOZ_DEVICE_NOW=$now" "KozunaTraveler: --parent $PPID is not the process that started this one (its parent is $$)" \
  --parent "$PPID"
refused api "KOZ_DEVICE_NOW=$now" "fixture-api: --parent $PPID is not the process that started the server (its parent is $$)" \
  --parent "$PPID"

# A refused zone on a folder not there yet makes none.
KOZ_DEVICE_TIME_ZONE=Mars/Olympus KOZ_RUN_NO_SETUP=1 KOZ_BUILD_DIR="$build" KOZ_HOME="$work/new" "$root/scripts/run" quit \
  >"$work/new.out" 2>&1 </dev/null && fail "a refused zone started the run"
[[ ! -e "$work/new" ]] || fail "a refused zone made the data folder"
# Nor does a login that cannot be read, nor a screen no phone has.
# refused_new SETTING=VALUE [ARGUMENT...]: scripts/run on a folder not there yet stops and makes none.
refused_new() {
  local setting="$1"
  shift
  env "$setting" KOZ_RUN_NO_SETUP=1 KOZ_BUILD_DIR="$build" KOZ_HOME="$work/new" "$root/scripts/run" "$@" quit \
    >"$work/new.out" 2>&1 </dev/null && fail "$setting $*: the run started"
  [[ ! -e "$work/new" ]] || fail "$setting $*: the data folder was made"
}
refused_new "KOZ_DEVICE_NOW=$now" --session "$work/no-session.json"
refused_new KOZ_SCREEN_HEIGHT=2
# A TMPDIR that cannot hold the run's temporary folder stops the run with one line before the folder is made.
status=0
TMPDIR="$work/no-tmp" KOZ_RUN_NO_SETUP=1 KOZ_BUILD_DIR="$build" KOZ_HOME="$work/new" "$root/scripts/run" quit \
  >"$work/new.out" 2>&1 </dev/null || status=$?
[[ "$status" == 1 && "$(cat "$work/new.out")" == "scripts/run: cannot make the run's temporary folder in $work/no-tmp: "* ]] ||
  { cat "$work/new.out"; fail "a TMPDIR not there: exited $status"; }
[[ ! -e "$work/new" ]] || fail "a TMPDIR not there: the data folder was made"

# scripts/run --check judges the settings and arguments as a run would and
# ends there, writing nothing: the kept folder as it was, a new one not
# made, TMPDIR empty (no lock, no world, no temporary folder). What a run
# would refuse, the application's check or the fixture API's, is its one
# line and status 2. STATUS|LINE'S BEGINNING (none: silent)|FOLDER|SETTING
check_rows=(
  "0||$home|KOZ_DEVICE_NOW=$now"
  "0||$work/new|KOZ_DEVICE_NOW=$now"
  "2|KOZ_SCREEN_WIDTH: |$work/new|KOZ_SCREEN_WIDTH=abc"
  "2|fixture-api: the delay is a number of milliseconds|$home|KOZ_FIXTURE_DELAY_MS=nan"
  "2|fixture-api: the delay is a number of milliseconds|$work/new|KOZ_FIXTURE_DELAY_MS=12ms"
)
mkdir "$work/check-tmp"
for entry in "${check_rows[@]}"; do
  IFS='|' read -r expected line folder setting <<<"$entry"
  row="--check with $setting on ${folder#"$work/"}"
  status=0
  env "$setting" KOZ_RUN_NO_SETUP=1 KOZ_BUILD_DIR="$build" KOZ_HOME="$folder" TMPDIR="$work/check-tmp" "$root/scripts/run" \
    --check 'open koz://offers/101' quit >"$work/check.out" 2>&1 </dev/null || status=$?
  [[ "$status" == "$expected" ]] || { cat "$work/check.out"; fail "$row: exited $status"; }
  if [[ -z "$line" ]]; then
    [[ ! -s "$work/check.out" ]] || { cat "$work/check.out"; fail "$row: said something"; }
  else
    [[ "$(wc -l <"$work/check.out")" == 1 && "$(cat "$work/check.out")" == "$line"* ]] ||
      { cat "$work/check.out"; fail "$row: not the one line of $line"; }
  fi
  [[ "$(snapshot "$home")" == "$before" ]] || { diff <(echo "$before") <(snapshot "$home"); fail "$row: the folder changed"; }
  [[ ! -e "$work/new" ]] || { ls -A "$work/new"; fail "$row: the data folder was made"; }
  [[ -z "$(ls -A "$work/check-tmp")" ]] || { ls -A "$work/check-tmp"; fail "$row: TMPDIR holds what it made"; }
done

# The log's own place is the setting's to name.
KOZ_LOG_FILE="$home/traveler.log" KOZ_DEVICE_NOW="$now" KOZ_RUN_NO_SETUP=1 KOZ_BUILD_DIR="$build" KOZ_HOME="$home" \
  "$root/scripts/run" quit >"$work/log.out" 2>&1 </dev/null || { cat "$work/log.out"; fail "the log's own place was refused"; }

# A link pointed at the keychain once the run has opened the log changes
# nothing: the lines go on to the file that was opened and judged.
: >"$work/mine.log"
ln -s "$work/mine.log" "$work/log-link"
mkfifo "$work/commands"
KOZ_LOG_FILE="$work/log-link" KOZ_DEVICE_NOW="$now" KOZ_RUN_NO_SETUP=1 KOZ_BUILD_DIR="$build" KOZ_HOME="$home" \
  "$root/scripts/run" <"$work/commands" >"$work/swap.out" 2>&1 &
swapped_run=$!
exec 3>"$work/commands"
# The first screen prints once the launch has run, the log long open.
for _ in $(seq 600); do
  grep -q '^KOZMainV2ViewController' "$work/swap.out" && break
  kill -0 "$swapped_run" 2>/dev/null || break
  sleep 0.1
done
grep -q '^KOZMainV2ViewController' "$work/swap.out" || { cat "$work/swap.out"; fail "the run showed no home"; }
ln -sfn "$home/keychain.json" "$work/log-link"
echo 'open koz://offers/101' >&3
echo quit >&3
exec 3>&-
wait "$swapped_run" || { cat "$work/swap.out"; fail "the run with its log's link swapped failed"; }
grep -q 'offers/101' "$work/mine.log" || { cat "$work/swap.out"; fail "the log did not go on to the file it opened"; }
! grep -q 'offers/101' "$home/keychain.json" || fail "the log was written into the keychain through the swapped link"
python3 -m json.tool "$home/keychain.json" >/dev/null || fail "the keychain is no longer whole"

# A fixture-api.run the fixture API did not make is the user's: set aside whole with one line, never removed.
mkdir -p "$work/theirs/fixture-api.run"
echo "notes" >"$work/theirs/fixture-api.run/notes.txt"
KOZ_DEVICE_NOW="$now" KOZ_RUN_NO_SETUP=1 KOZ_BUILD_DIR="$build" KOZ_HOME="$work/theirs" "$root/scripts/run" quit \
  >"$work/theirs.out" 2>&1 </dev/null || { cat "$work/theirs.out"; fail "a run beside a run folder of the user's failed"; }
grep -qxF "fixture-api: $work/theirs/fixture-api.run was not made by the fixture API; set aside as $work/theirs/fixture-api.set-aside-1.run" \
  "$work/theirs.out" || { cat "$work/theirs.out"; fail "the user's run folder was not set aside with its line"; }
[[ "$(cat "$work/theirs/fixture-api.set-aside-1.run/notes.txt")" == notes ]] || fail "the user's run folder was not kept whole"
[[ ! -e "$work/theirs/fixture-api.run" ]] || fail "the run's own folder stayed"

# A KOZ_HOME that is a link to nothing: one line naming the folder, from each program.
ln -s "$work/gone" "$work/dangling"
for who in run app; do
  status=0
  if [[ "$who" == run ]]; then
    KOZ_RUN_NO_SETUP=1 KOZ_BUILD_DIR="$build" KOZ_HOME="$work/dangling" "$root/scripts/run" quit >"$work/dangling.out" 2>&1 \
      </dev/null || status=$?
  else
    KOZ_HOME="$work/dangling" "$app" quit >"$work/dangling.out" 2>&1 </dev/null || status=$?
  fi
  [[ "$status" == 4 && "$(wc -l <"$work/dangling.out")" == 1 ]] || { cat "$work/dangling.out"; fail "$who: a dangling KOZ_HOME"; }
  grep -qF "cannot make the data folder $work/dangling: is a link to nothing ($work/gone)" "$work/dangling.out" ||
    { cat "$work/dangling.out"; fail "$who: the dangling KOZ_HOME's line does not name the folder"; }
  [[ ! -e "$work/gone" ]] || fail "$who: a folder was made at the link's target"
done
echo "end-to-end: ok"

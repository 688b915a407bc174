#!/usr/bin/env bash
# End to end: scripts/run on a data folder at any path, on the phone's days
# alone, and ended by a signal. A KOZ_HOME or TMPDIR holding a blank, a
# newline, quotes or Korean starts the run as a plain one does, and a
# KOZ_HOME given as a link keeps every file, the store too, in the folder it
# names. A KOZ_DEVICE_NOW on the first or last of the phone's days starts a
# world the next start keeps; one past them, or no instant, stops scripts/run
# and the application alone with one line and nothing written. SIGTERM or
# SIGINT to scripts/run's process alone, or SIGTERM to its group, ends the
# run at once, with no program or temporary file of it left.
#   run_anywhere.sh <KozunaTraveler> <fixture-api>
set -euo pipefail
# shellcheck source=tests/e2e/scripts_run.sh
source "$(dirname "$0")/scripts_run.sh" "$1" "$2"
fail() { echo "$1"; exit 1; }
now=2026-12-17T13:50:00+09:00

# run OUT HOME [SETTING=VALUE...]: one scripts/run printing its home screen and quitting.
run() {
  local out="$1" home="$2"
  shift 2
  env KOZ_DEVICE_NOW="$now" KOZ_RUN_NO_SETUP=1 KOZ_BUILD_DIR="$build" KOZ_HOME="$home" "$@" \
    "$root/scripts/run" quit >"$out" 2>&1 </dev/null || echo "exit $?" >>"$out"
}
# started OUT: the run printed its home screen and nothing a fault says.
started() {
  [[ "$(head -n 1 "$1")" == 'KOZMainV2ViewController "홈"' ]] || { cat "$1"; fail "$2: the run did not start"; }
  if grep -E '^(exit |scripts/run: |fixture-api: |UserDefaults: |Keychain: |DataDirectory: )|No such file' "$1"; then
    fail "$2: the run said a fault"
  fi
}

# ---- A data folder, and the temporary folder, at any path.
paths=("My Trips" $'new\nline' "it's \"quoted\" \$HOME \`x\`" "여행 폴더")
for name in "${paths[@]}"; do
  home="$work/home $name"
  run "$work/home.out" "$home"
  started "$work/home.out" "KOZ_HOME=$home"
  [[ -s "$home/fixture-world.json" && -s "$home/UserDefaults.sqlite" ]] || fail "KOZ_HOME=$home: the folder kept nothing"
  temp="$work/temp $name"
  mkdir -p "$temp"
  run "$work/temp.out" "$work/plain" TMPDIR="$temp"
  started "$work/temp.out" "TMPDIR=$temp"
  [[ -z "$(ls -A "$temp")" ]] || { ls -A "$temp"; fail "TMPDIR=$temp: the run left files there"; }
done

# ---- A data folder given as a link: its files are in the folder it names.
mkdir -p "$work/named"
ln -s "$work/named" "$work/link"
run "$work/link.out" "$work/link"
run "$work/link2.out" "$work/link"
started "$work/link.out" "a linked KOZ_HOME"
started "$work/link2.out" "a linked KOZ_HOME's second run"
[[ -L "$work/link" ]] || fail "the link given as KOZ_HOME was replaced"
for file in UserDefaults.sqlite keychain.json fixture-world.json traveler.log; do
  [[ -s "$work/named/$file" ]] || fail "a linked KOZ_HOME: $file is not in the folder the link names"
done

# ---- The phone's days: 1970-01-01 to 2200-12-31 in its zone (Seoul).
# Each row: KOZ_DEVICE_NOW, then kept (two starts, the second keeps the
# world) or refused (one line, status 2, nothing written).
days=(
  "1970-01-01T00:00:00+09:00 kept"
  "-32400 kept"
  "2200-01-02T00:00:00+09:00 kept"
  "2200-12-31T23:59:59+09:00 kept"
  "1969-12-31T23:59:59+09:00 refused"
  "-32401 refused"
  "2201-01-01T00:00:00+09:00 refused"
  "9223372036854775807 refused"
  "-9999999999 refused"
  "10000-01-01T00:00:00+09:00 refused"
  "tomorrow refused"
  "2026-12-17 refused"
)
for row in "${days[@]}"; do
  read -r day outcome <<<"$row"
  home="$work/day $day"
  if [[ "$outcome" == kept ]]; then
    now="$day" run "$work/day1.out" "$home"
    now="$day" run "$work/day2.out" "$home"
    started "$work/day1.out" "KOZ_DEVICE_NOW=$day"
    started "$work/day2.out" "KOZ_DEVICE_NOW=$day, the second start"
    [[ -z "$(find "$home" -name '*set-aside*')" ]] || fail "KOZ_DEVICE_NOW=$day: the second start set something aside"
    continue
  fi
  now="$day" run "$work/day.out" "$home"
  [[ "$(wc -l <"$work/day.out")" == 2 && "$(tail -n 1 "$work/day.out")" == "exit 2" ]] ||
    { cat "$work/day.out"; fail "KOZ_DEVICE_NOW=$day: scripts/run did not stop with one line"; }
  line="$(head -n 1 "$work/day.out")"
  # The application's own check of its settings says it, before the fixture API starts.
  [[ "$line" == "KOZ_DEVICE_NOW: $day is not a day of the phone's calendar, 1970-01-01 to 2200-12-31 in Asia/Seoul" ||
     "$line" == "KOZ_DEVICE_NOW: not an instant: $day, e.g. "* ]] ||
    { cat "$work/day.out"; fail "KOZ_DEVICE_NOW=$day: scripts/run did not say why"; }
  [[ ! -e "$home" ]] || { ls -A "$home"; fail "KOZ_DEVICE_NOW=$day: the refused run made its folder"; }
  status=0
  KOZ_DEVICE_NOW="$day" KOZ_HOME="$work/alone $day" "$app" --skip-tutorial quit >"$work/alone.out" 2>&1 || status=$?
  [[ "$status" == 2 && "$(wc -l <"$work/alone.out")" == 1 && "$(cat "$work/alone.out")" == "KOZ_DEVICE_NOW: "* ]] ||
    { cat "$work/alone.out"; fail "KOZ_DEVICE_NOW=$day: the application alone did not refuse it"; }
  [[ ! -e "$work/alone $day" ]] || fail "KOZ_DEVICE_NOW=$day: the application alone made its folder"
done

# ---- A signal ends the run at once, whatever it is waiting on.
# Job control gives each run a group of its own, and a SIGINT the shell
# would otherwise have its background runs ignore.
set -m
for row in "TERM process" "INT process" "TERM group"; do
  read -r signal target <<<"$row"
  home="$work/signal $signal $target"
  temp="$work/signal-temp $signal $target"
  mkdir -p "$home" "$temp"
  rm -f "$work/commands"
  mkfifo "$work/commands"
  KOZ_DEVICE_NOW="$now" KOZ_RUN_NO_SETUP=1 KOZ_BUILD_DIR="$build" KOZ_HOME="$home" TMPDIR="$temp" \
    "$root/scripts/run" <"$work/commands" >"$work/signal.out" 2>&1 &
  runner=$!
  exec 3>"$work/commands"
  # The home screen printed: the application waits on its next command.
  for _ in $(seq 1 600); do
    grep -qxF 'KOZMainV2ViewController "홈"' "$work/signal.out" && break
    kill -0 "$runner" 2>/dev/null || break
    sleep 0.05
  done
  grep -qxF 'KOZMainV2ViewController "홈"' "$work/signal.out" || { cat "$work/signal.out"; fail "$row: the run did not start"; }
  children=$(pgrep -P "$runner" | tr '\n' ' ')
  [[ -n "$children" ]] || fail "$row: the run has no programs of its own"
  if [[ "$target" == group ]]; then kill -s "$signal" -- "-$runner"; else kill -s "$signal" "$runner"; fi
  # Bounded on the run's end: five seconds (a sanitized build's programs take
  # a moment to end), where the application would wait for its input for good.
  for _ in $(seq 1 250); do
    kill -0 "$runner" 2>/dev/null || break
    sleep 0.02
  done
  if kill -0 "$runner" 2>/dev/null; then
    exec 3>&-
    fail "$row: the run did not end within five seconds"
  fi
  wait "$runner" || true
  exec 3>&-
  for child in $children; do
    ! kill -0 "$child" 2>/dev/null || fail "$row: the run's program $child outlived it"
  done
  [[ -z "$(ls -A "$temp")" ]] || { ls -A "$temp"; fail "$row: the run left temporary files"; }
  [[ ! -e "$home/fixture-api.run" ]] || fail "$row: the fixture API's run folder stayed"
done
set +m
echo "end-to-end: ok"

#!/usr/bin/env bash
# End to end: a signal ends the whole run at once. SIGTERM, SIGINT or SIGHUP,
# to scripts/run's process alone or to its group, as the run starts, in the
# middle of a command, while the fixture API holds an answer the application
# awaits, or sent again and again, ends scripts/run within two seconds with
# the signal's status (128 + its number), and no program of the run, no
# temporary file and no fixture-api.run/ stays. scripts/run killed outright
# (SIGKILL, nothing of it runs again) takes the application and the fixture
# API with it, the API removing its fixture-api.run/ as it goes.
#   run_signals.sh <KozunaTraveler> <fixture-api>
set -euo pipefail
# shellcheck source=tests/e2e/scripts_run.sh
source "$(dirname "$0")/scripts_run.sh" "$1" "$2"
fail() { echo "$1"; exit 1; }
now=2026-12-17T13:50:00+09:00
# Job control gives each run a group of its own, and keeps SIGINT, which a
# shell has its background commands ignore otherwise, a signal the run gets.
set -m

# awaits OUT LINE PID: until OUT holds LINE (or PID ended); false when it never came.
awaits() {
  for _ in $(seq 1 1200); do
    grep -qxF -- "$2" "$1" && return 0
    kill -0 "$3" 2>/dev/null || break
    sleep 0.025
  done
  grep -qxF -- "$2" "$1"
}
# application PID: the application PID started for the run (not the check of its settings before).
application() { pgrep -P "$1" -f 'KozunaTraveler --parent'; }
# programs PID: the run's programs, PID's own children (the application, the fixture API).
programs() { pgrep -P "$1" | tr '\n' ' '; }
# gone PIDS...: true once none of PIDS runs, waited on for at most five seconds.
gone() {
  for _ in $(seq 1 250); do
    local alive=""
    for pid in "$@"; do kill -0 "$pid" 2>/dev/null && alive=1; done
    [[ -z "$alive" ]] && return 0
    sleep 0.02
  done
  return 1
}
declare -A number=([HUP]=1 [INT]=2 [TERM]=15)

# signal_case SIGNAL TARGET MOMENT: one run, ended by SIGNAL sent to TARGET
# (script: its process; group: its process group) at MOMENT:
#   start:    as soon as the fixture API runs, before the application starts;
#   command:  while a command runs (wait 30);
#   held:     while the fixture API holds the launch's answers (8 s each);
#   repeated: as held, the signal sent three times at once.
signal_case() {
  local signal="$1" target="$2" moment="$3" row="$1 $2 $3"
  local home="$work/home $1 $2 $3" temp="$work/temp $1 $2 $3" out="$work/out $1 $2 $3"
  local delay=0 commands="$work/commands"
  [[ "$moment" == held || "$moment" == repeated ]] && delay=8000
  mkdir -p "$home" "$temp"
  rm -f "$commands"
  mkfifo "$commands"
  KOZ_DEVICE_NOW="$now" KOZ_FIXTURE_DELAY_MS="$delay" KOZ_RUN_NO_SETUP=1 KOZ_BUILD_DIR="$build" \
    KOZ_HOME="$home" TMPDIR="$temp" "$root/scripts/run" <"$commands" >"$out" 2>&1 &
  local runner=$!
  exec 3>"$commands"
  case "$moment" in
    start)
      for _ in $(seq 1 1200); do
        [[ -n "$(pgrep -P "$runner" -f fixture-api)" ]] && break
        kill -0 "$runner" 2>/dev/null || break
        sleep 0.005
      done
      ;;
    command)
      awaits "$out" 'KOZMainV2ViewController "홈"' "$runner" || { cat "$out"; fail "$row: the run did not start"; }
      echo 'wait 30' >&3
      awaits "$out" '> wait 30' "$runner" || { cat "$out"; fail "$row: the command did not begin"; }
      ;;
    held | repeated)
      # The application is running and awaits the launch's answers.
      for _ in $(seq 1 1200); do
        [[ -n "$(application "$runner")" ]] && break
        kill -0 "$runner" 2>/dev/null || break
        sleep 0.01
      done
      [[ -n "$(application "$runner")" ]] || { cat "$out"; fail "$row: the application did not start"; }
      ;;
  esac
  local children
  children=$(programs "$runner")
  [[ -n "$children" ]] || { cat "$out"; fail "$row: the run has no programs of its own"; }
  local to="$runner"
  [[ "$target" == group ]] && to="-$runner"
  local times=1
  [[ "$moment" == repeated ]] && times=3
  # A run that never ends is ended after ten seconds, so the bound below fails rather than the test hangs.
  (sleep 10; kill -KILL -- "-$runner" 2>/dev/null) &
  local watchdog=$!
  local began ended status=0
  began=$(date +%s%N)
  for _ in $(seq 1 "$times"); do kill -s "$signal" -- "$to"; done
  wait "$runner" || status=$?
  ended=$(date +%s%N)
  kill "$watchdog" 2>/dev/null || true
  wait "$watchdog" 2>/dev/null || true
  exec 3>&-
  local took=$(((ended - began) / 1000000))
  echo "$row: ended in $took ms with status $status"
  ((took < 2000)) || { cat "$out"; fail "$row: the run took $took ms to end"; }
  [[ "$status" == $((128 + number[$signal])) ]] || { cat "$out"; fail "$row: the run exited $status"; }
  gone $children || fail "$row: a program of the run outlived it ($children)"
  [[ -z "$(pgrep -g "$runner")" ]] || fail "$row: its group still runs $(pgrep -g "$runner" | tr '\n' ' ')"
  [[ -z "$(ls -A "$temp")" ]] || { ls -A "$temp"; fail "$row: the run left temporary files"; }
  [[ ! -e "$home/fixture-api.run" ]] || fail "$row: the fixture API's run folder stayed"
}

for signal in ${SIGNALS:-TERM INT HUP}; do
  for target in script group; do
    for moment in ${MOMENTS:-start command held repeated}; do
      signal_case "$signal" "$target" "$moment"
    done
  done
done

# ---- scripts/run killed outright: both programs go with it, whatever they were doing.
for moment in command held; do
  home="$work/home kill $moment"
  out="$work/out kill $moment"
  delay=0
  [[ "$moment" == held ]] && delay=8000
  mkdir -p "$home"
  rm -f "$work/commands"
  mkfifo "$work/commands"
  KOZ_DEVICE_NOW="$now" KOZ_FIXTURE_DELAY_MS="$delay" KOZ_RUN_NO_SETUP=1 KOZ_BUILD_DIR="$build" KOZ_HOME="$home" \
    "$root/scripts/run" <"$work/commands" >"$out" 2>&1 &
  runner=$!
  exec 3>"$work/commands"
  if [[ "$moment" == command ]]; then
    awaits "$out" 'KOZMainV2ViewController "홈"' "$runner" || { cat "$out"; fail "kill $moment: the run did not start"; }
    echo 'wait 30' >&3
    awaits "$out" '> wait 30' "$runner" || { cat "$out"; fail "kill $moment: the command did not begin"; }
  else
    for _ in $(seq 1 1200); do
      [[ -n "$(application "$runner")" ]] && break
      sleep 0.01
    done
  fi
  children=$(programs "$runner")
  [[ "$(wc -w <<<"$children")" == 2 ]] || { cat "$out"; fail "kill $moment: the run has not both its programs"; }
  kill -KILL "$runner"
  wait "$runner" 2>/dev/null || true
  gone $children || { exec 3>&-; fail "kill $moment: a program outlived the script killed outright ($children)"; }
  exec 3>&-
  [[ ! -e "$home/fixture-api.run" ]] || fail "kill $moment: the fixture API's run folder stayed"
  # The folder is free again: the next run on it starts.
  KOZ_DEVICE_NOW="$now" KOZ_RUN_NO_SETUP=1 KOZ_BUILD_DIR="$build" KOZ_HOME="$home" \
    "$root/scripts/run" quit >"$out" 2>&1 </dev/null || { cat "$out"; fail "kill $moment: the next run did not start"; }
done
set +m
echo "end-to-end: ok"

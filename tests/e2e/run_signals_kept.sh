#!/usr/bin/env bash
# End to end: a run ended by SIGTERM, SIGINT or SIGHUP ends as `quit` does,
# whoever sends it: the application's termination runs (its log ends with
# "applicationWillTerminate") and what it holds gets its last try. Through
# scripts/run on a small tmpfs of a mount namespace of this script's own,
# signed in: the disk filled, a log-out refused (its toast says it is not
# kept), the disk freed, then the signal, to scripts/run alone (its trap
# passes it on) or to its group (as Ctrl-C sends it), with the run at rest or
# while the fixture API holds the answer the application awaits, or the end
# of scripts/run itself (killed outright, the application told by its
# parent's end). The run ends within two seconds with the signal's status,
# the keychain says it is kept again, and the next run starts signed out. A
# signal as the application starts ends the run as promptly, and the next
# run starts on the folder as on any other.
#   run_signals_kept.sh <KozunaTraveler> <fixture-api>
set -euo pipefail
# shellcheck source=tests/e2e/mount_namespace.sh
source "$(dirname "$0")/mount_namespace.sh" "$@"
# shellcheck source=tests/e2e/scripts_run.sh
source "$(dirname "$0")/scripts_run.sh" "$1" "$2"
# shellcheck source=tests/e2e/fed_run.sh
source "$(dirname "$0")/fed_run.sh" koz-signal-disk
# Job control gives each run a group of its own, and keeps SIGINT, which a
# shell has its background commands ignore otherwise, a signal the run gets.
set -m
now=2026-12-17T13:50:00+09:00
declare -A number=([HUP]=1 [INT]=2 [TERM]=15 [KILL]=9)
signed_out_toast='toast "로그아웃을 기기에 저장하지 못했습니다. 저장 공간을 확보하지 않으면 다음 실행 때 로그인된 상태로 시작됩니다."'
signed_out_row='  row 0.0 "로그인하고 코주나의 다양한 혜택을 받아보세요. · '

# start ROW DELAY [SETTING...]: a run on $home, the fixture API holding
# every answer DELAY ms, its log in $log.
start() {
  log="$work/$1.log"
  fed_start "$1" KOZ_FIXTURE_DELAY_MS="$2" KOZ_HOME="$home" KOZ_LOG_FILE="$log" "${@:3}"
}
# application: the application of the run (not the check of its settings before).
application() { pgrep -P "$runner" -f 'KozunaTraveler --parent'; }
# ends SIGNAL TARGET: sends SIGNAL to TARGET (script: scripts/run's process;
# group: its group; parent: scripts/run killed outright, the application
# told by its parent's end), then waits for the run's end: within two
# seconds, with the signal's status, no program of it left.
ends() {
  local signal="$1" target="$2" programs status=0 began took
  application >/dev/null || { cat "$out"; fail "$row: the run has no application"; }
  programs="$(pgrep -P "$runner" -x 'fixture-api|KozunaTraveler' | tr '\n' ' ')"
  # A run that never ends is ended after ten seconds, so the bound below fails rather than the test hangs.
  (sleep 10; kill -KILL -- "-$runner" 2>/dev/null) &
  local watchdog=$!
  began=$(date +%s%N)
  case "$target" in
    script) kill -s "$signal" "$runner" ;;
    group) kill -s "$signal" -- "-$runner" ;;
    parent) kill -KILL "$runner" ;;
  esac
  wait "$runner" || status=$?
  # The programs outlive a script killed outright by as long as their ends
  # take (and stay as zombies until whoever adopted them reaps them).
  for pid in $programs; do
    while [[ "$(ps -o stat= -p "$pid")" == [^Z]* ]]; do sleep 0.01; done
  done
  took=$((($(date +%s%N) - began) / 1000000))
  kill "$watchdog" 2>/dev/null || true
  wait "$watchdog" 2>/dev/null || true
  exec 3>&-
  runner=""
  echo "$row: ended in $took ms with status $status"
  ((took < 2000)) || { cat "$out"; fail "$row: the run took $took ms to end"; }
  [[ "$status" == $((128 + number[$signal])) ]] || { cat "$out"; fail "$row: the run exited $status"; }
  grep -qF applicationWillTerminate "$log" || { cat "$out"; tail -n 5 "$log"; fail "$row: the application's termination did not run"; }
}
# next: the next run on the folder starts signed out, and says nothing of it.
next() {
  local next="$work/next $row.out"
  KOZ_DEVICE_NOW="$now" KOZ_RUN_NO_SETUP=1 KOZ_BUILD_DIR="$build" KOZ_HOME="$home" KOZ_LOG_FILE="$work/next.log" \
    "$root/scripts/run" 'open koz://user' screen quit >"$next" 2>&1 </dev/null || { cat "$next"; fail "$row: the next run failed"; }
  grep -qF -- "$signed_out_row" "$next" || { cat "$next"; fail "$row: the next run is signed in"; }
  if grep -qE 'set aside|cannot|in use' "$next"; then cat "$next"; fail "$row: the next run found the folder unsound"; fi
}

# ---- A log-out held on a full disk, the disk freed, then the signal: at rest
# (write) or while the fixture API holds the answer of a page just opened
# (answer; every answer held 1.5 s).
for moment in ${MOMENTS:-write answer}; do
  for signal in ${SIGNALS:-TERM INT HUP KILL}; do
    for target in ${TARGETS:-script group parent}; do
      if [[ "$signal" == KILL ]]; then [[ "$target" == parent ]] || continue; else [[ "$target" != parent ]] || continue; fi
      [[ "$moment" == write || "$target" == group ]] || continue
      row="$signal $target $moment"
      home="$disk/home $row"
      delay=0
      [[ "$moment" == answer ]] && delay=1500
      start "$row" "$delay" KOZ_RUN_SIGNED_IN=1
      send
      fill
      send 'open koz://user' 'tap profile.settings' 'tap 로그아웃'
      grep -qF "Keychain: cannot write $home/keychain.json (No space left on device)" "$out" ||
        { cat "$out"; fail "$row: the log-out was not refused"; }
      shown "$signed_out_toast"
      free
      if [[ "$moment" == answer ]]; then
        printf '%s\n' 'open koz://offers/101' >&3
        awaits '> open koz://offers/101' || { cat "$out"; fail "$row: the page was not opened"; }
      fi
      ends "$signal" "$target"
      grep -qxF "Keychain: the keychain is kept in $home/keychain.json again" "$out" ||
        { cat "$out"; fail "$row: the held log-out was not kept"; }
      next
      rm -rf "$home"
    done
  done
done

# ---- A signal to the group the instant the application appears: the run
# ends as promptly, and the folder is as any other for the next run.
for signal in TERM INT HUP; do
  row="$signal group start"
  home="$disk/home $row"
  start "$row" 0
  for _ in $(seq 1 1200); do
    application >/dev/null && break
    kill -0 "$runner" 2>/dev/null || break
    sleep 0.005
  done
  app="$(application)" || { cat "$out"; fail "$row: the application did not start"; }
  (sleep 10; kill -KILL -- "-$runner" 2>/dev/null) &
  watchdog=$!
  status=0
  kill -s "$signal" -- "-$runner"
  wait "$runner" || status=$?
  kill "$watchdog" 2>/dev/null || true
  wait "$watchdog" 2>/dev/null || true
  exec 3>&-
  runner=""
  [[ "$status" == $((128 + number[$signal])) ]] || { cat "$out"; fail "$row: the run exited $status"; }
  ! kill -0 "$app" 2>/dev/null || fail "$row: the application outlived the run"
  next
  rm -rf "$home"
done
set +m
echo "end-to-end: ok"

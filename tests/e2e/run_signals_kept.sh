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

# start ROW DELAY TARGET [SETTING...]: a run on $home, the fixture API
# holding every answer DELAY ms, its log in $log; typed into an interactive
# shell on a pseudo-terminal for the targets that end it there (terminal,
# ctrl-c), under `timeout` for timeout.
start() {
  log="$work/$1.log"
  case "$3" in
    terminal | ctrl-c) fed_terminal_start "$1" KOZ_FIXTURE_DELAY_MS="$2" KOZ_HOME="$home" KOZ_LOG_FILE="$log" "${@:4}" ;;
    timeout) FED_UNDER="timeout 600" fed_start "$1" KOZ_FIXTURE_DELAY_MS="$2" KOZ_HOME="$home" KOZ_LOG_FILE="$log" "${@:4}" ;;
    *) fed_start "$1" KOZ_FIXTURE_DELAY_MS="$2" KOZ_HOME="$home" KOZ_LOG_FILE="$log" "${@:4}" ;;
  esac
}
# application: the application of the run (not the check of its settings before).
application() { pgrep -P "$script" -f 'KozunaTraveler --parent'; }
# ends SIGNAL TARGET: sends SIGNAL to TARGET (script: scripts/run's process;
# group: its group; twice: its group, twice at once; timeout: the `timeout`
# the run is under, which sends it on to the run and its whole group;
# terminal: the terminal the run was typed into closed, which hangs it up;
# ctrl-c: Ctrl-C typed there; parent: scripts/run killed outright, the
# application told by its parent's end), then waits for the run's end:
# within two seconds, with the signal's status, no program of it left.
ends() {
  local signal="$1" target="$2" programs status=0 began took
  application >/dev/null || { cat "$out"; fail "$row: the run has no application"; }
  programs="$(pgrep -P "$script" -x 'fixture-api|KozunaTraveler' | tr '\n' ' ')"
  # A run that never ends is ended after ten seconds, so the bound below
  # fails rather than the test hangs; it holds no copy of the terminal.
  (sleep 10; kill -KILL -- "-$script" 2>/dev/null) 4>&- &
  local watchdog=$!
  began=$(date +%s%N)
  case "$target" in
    script) kill -s "$signal" "$script" ;;
    group) kill -s "$signal" -- "-$script" ;;
    twice) kill -s "$signal" -- "-$script"; kill -s "$signal" -- "-$script" ;;
    timeout) kill -s "$signal" "$runner" ;;
    terminal) exec 4>&- ;;
    ctrl-c) printf '\003' >&4 ;;
    parent) kill -KILL "$script" ;;
  esac
  # A terminal's program stays until the terminal is closed.
  [[ "$target" == terminal || "$target" == ctrl-c ]] || wait "$runner" 2>/dev/null || status=$?
  # The programs outlive a script killed outright by as long as their ends
  # take (and stay as zombies until whoever adopted them reaps them), and a
  # run in a terminal is no child of this script's.
  for pid in $programs $script; do
    while [[ "$(ps -o stat= -p "$pid")" == [^Z]* ]]; do sleep 0.01; done
  done
  took=$((($(date +%s%N) - began) / 1000000))
  kill "$watchdog" 2>/dev/null || true
  wait "$watchdog" 2>/dev/null || true
  exec 3>&-
  case "$target" in
    # Its shell, hung up, is gone and says nothing.
    terminal)
      wait "$runner" 2>/dev/null || true
      status=$((128 + number[$signal]))
      ;;
    ctrl-c)
      # Written by its shell as it reaps the run.
      for _ in $(seq 1 500); do [[ -s "$out.status" ]] && break; sleep 0.01; done
      status="$(cat "$out.status" 2>/dev/null)"
      exec 4>&-
      wait "$runner" 2>/dev/null || true
      ;;
  esac
  runner=""
  script=""
  echo "$row: ended in $took ms with status $status"
  ((took < 2000)) || { cat "$out"; fail "$row: the run took $took ms to end"; }
  [[ "$status" == $((128 + number[$signal])) ]] || { cat "$out"; fail "$row: the run exited $status"; }
  grep -qF applicationWillTerminate "$log" || { cat "$out"; tail -n 5 "$log"; fail "$row: the application's termination did not run"; }
  [[ -z "$(find "$home" -name '*.partial-*')" ]] || { find "$home" -name '*.partial-*'; fail "$row: a write was cut short"; }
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
# (write), while the fixture API holds the answer of a page just opened
# (answer; every answer held 1.5 s), or with the fixture API held with
# kill -STOP (stopped). Each way an end comes more than once, from more than
# one sender at once, is one request: two signals to the group at once,
# `timeout`'s (to the run and to its group), the terminal closed (its shell's
# hang-up and the kernel's, each round of it again); so is Ctrl-C typed.
# combination SIGNAL TARGET MOMENT: whether the row is run.
combination() {
  case "$1 $2" in
    KILL\ parent | TERM\ script | INT\ script | HUP\ script | TERM\ group | INT\ group | HUP\ group) ;;
    TERM\ twice | HUP\ twice | TERM\ timeout | HUP\ terminal | INT\ ctrl-c) [[ "$3" == write ]] || return 1 ;;
    *) return 1 ;;
  esac
  case "$3 $2" in
    answer\ group | write\ *) ;;
    stopped\ script) [[ "$1" == TERM ]] ;;
    stopped\ group) [[ "$1" == INT ]] ;;
    stopped\ parent) ;;
    *) return 1 ;;
  esac
}
for moment in ${MOMENTS:-write answer stopped}; do
  for signal in ${SIGNALS:-TERM INT HUP KILL}; do
    for target in ${TARGETS:-script group parent twice timeout terminal ctrl-c}; do
     combination "$signal" "$target" "$moment" || continue
     rounds=1
     [[ "$target" == terminal ]] && rounds="${TERMINAL_ROUNDS:-3}"
     for round in $(seq 1 "$rounds"); do
      row="$signal $target $moment"
      ((rounds == 1)) || row+=" $round"
      home="$disk/home $row"
      delay=0
      [[ "$moment" == answer ]] && delay=1500
      start "$row" "$delay" "$target" KOZ_RUN_SIGNED_IN=1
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
      elif [[ "$moment" == stopped ]]; then
        api_pid="$(pgrep -P "$script" -x fixture-api)" || { cat "$out"; fail "$row: the run has no fixture API"; }
        kill -STOP "$api_pid"
        until [[ "$(ps -o stat= -p "$api_pid")" == T* ]]; do sleep 0.01; done
      fi
      ends "$signal" "$target"
      grep -qxF "Keychain: the keychain is kept in $home/keychain.json again" "$out" ||
        { cat "$out"; fail "$row: the held log-out was not kept"; }
      next
      rm -rf "$home"
     done
    done
  done
done

# ---- A signal to the group the instant the application appears: the run
# ends as promptly, and the folder is as any other for the next run.
for signal in TERM INT HUP; do
  row="$signal group start"
  home="$disk/home $row"
  start "$row" 0 group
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

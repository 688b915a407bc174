# Sourced, after scripts_run.sh or fixture_api.sh, by the scripts that hold
# their fixture API (kill -STOP) while a run goes on: the run's start, its
# API found and held and let go, the waits on what it printed. However the
# script ends, an API still held is woken first (a stopped API would stay
# stopped past the script), then the input of a run fed through fd 3 is
# closed and the run, which ends at that, is waited for; then $work goes
# (with fixture_api.sh's own API, through its cleanup).
runner=""
held=""
held_finish() {
  if [[ -n "$held" ]]; then kill -CONT "$held" 2>/dev/null || true; fi
  exec 3>&- 2>/dev/null || true
  if [[ -n "$runner" ]]; then wait "$runner" 2>/dev/null || true; fi
  if declare -F cleanup >/dev/null; then cleanup; else rm -rf "$work"; fi
}
trap held_finish EXIT

# feed_start COMMAND...: COMMAND in the background ($runner), reading its
# commands from fd 3, what it prints in $work/out.
feed_start() {
  mkfifo "$work/in"
  : >"$work/out"
  "$@" <"$work/in" >"$work/out" 2>&1 &
  runner=$!
  exec 3>"$work/in"
}
# feed_scripts_run SETTING...: a scripts/run fed so, with the settings given.
feed_scripts_run() {
  feed_start env KOZ_RUN_NO_SETUP=1 KOZ_BUILD_DIR="$build" "$@" "$root/scripts/run"
}
# signed_in_run: a signed-in scripts/run fed so on $work/home ($home), on
# the pinned day, once its home's tabs show; its API found in $api_pid.
signed_in_run() {
  home="$work/home"
  mkdir -p "$home"
  feed_scripts_run KOZ_DEVICE_NOW=2026-12-17T13:50:00+09:00 KOZ_RUN_SIGNED_IN=1 KOZ_HOME="$home"
  printed '  tabs: [홈] | 위시리스트 | 메시지 | 예약내역 | 프로필'
  run_api "$home"
}
# run_api HOME: the fixture API of the run on HOME alone, by the data folder
# its command line names, in $api_pid.
run_api() {
  api_pid="$(pgrep -f -- "--state $1/fixture-world.json" | head -1 || true)"
  [[ -n "$api_pid" ]] || { echo "no fixture API of this run"; exit 1; }
}
# answers_cut BODY: the run's fixture API (its address read from the log
# of $home; before a run has logged, the one KOZ_API_HOST names) takes BODY
# at its switch, POST /__fixture/failing ({"failing": true} cuts its answers
# off after their head, {"failing": false} lets them whole again; "paths"
# narrows it to some).
answers_cut() {
  local host="" want=false
  [[ "$1" == *'"failing": true'* ]] && want=true
  [[ -n "${home:-}" && -f "$home/traveler.log" ]] && host="$(grep -o 'https://127\.0\.0\.1:[0-9]*' "$home/traveler.log" | head -1)"
  [[ -n "$host" || -z "${KOZ_API_HOST:-}" ]] || host="https://$KOZ_API_HOST"
  [[ -n "$host" ]] || { cat "$work/out"; echo "the run's API is not in its log"; exit 1; }
  curl -sk -X POST -H 'Content-Type: application/json' -d "$1" "$host/__fixture/failing" |
    grep -qF "\"failing\":$want" || { echo "the API did not take the switch"; exit 1; }
}
# hold PID / let_go: the API stopped until let go.
hold() {
  held="$1"
  kill -STOP "$held"
}
let_go() {
  kill -CONT "$held"
  held=""
}

# printed LINE [COUNT]: waits, on the printout and never on a time, until
# COUNT (default 1) lines of $work/out read LINE whole (at most two minutes,
# the run still going).
printed() {
  local line="$1" count="${2:-1}" polls=0
  until (($(grep -cxF -- "$line" "$work/out" || true) >= count)); do
    if ! kill -0 "$runner" 2>/dev/null || ((polls >= 1200)); then
      cat "$work/out"
      echo "the run never printed: $line"
      exit 1
    fi
    sleep 0.1
    polls=$((polls + 1))
  done
}
# shown N: what the screen printed after the N-th "> screen".
shown() { awk -v n="$1" '/^> / { if ($0 == "> screen") seen++; inside = (seen == n && $0 == "> screen"); next } inside' "$work/out"; }

# held_past_time_out PID METHOD WHAT: for the run PID (scripts/run in the
# background on $work/home, its commands on its command line, printing to
# $work/out), whose first `wait 4` gives this script its moments: its API is
# held once that wait begins (WHAT: what the run has done by then, said
# should it end first), and let go once the application's log says its outbox
# sent a METHOD again with its key, past the client's 15-second time-out; then
# the run is waited for and what it printed shown, and the log must say so.
held_past_time_out() {
  local run="$1" asked="sent again with its key: $2 "
  until grep -qxF '> wait 4' "$work/out"; do
    kill -0 "$run" 2>/dev/null || { cat "$work/out"; echo "the run ended before $3"; exit 1; }
    sleep 0.1
  done
  run_api "$work/home"
  hold "$api_pid"
  until grep -qF "$asked" "$work/home/traveler.log" 2>/dev/null; do
    kill -0 "$run" 2>/dev/null || break
    sleep 0.1
  done
  let_go
  wait "$run"
  cat "$work/out"
  grep -qF "$asked" "$work/home/traveler.log" ||
    { echo "the write was never held past the time-out"; exit 1; }
}

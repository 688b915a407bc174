#!/usr/bin/env bash
# End to end: a signal ends the whole run at once. SIGTERM, SIGINT or SIGHUP,
# to scripts/run's process alone or to its group, as the run starts, in the
# middle of a command, while the fixture API holds an answer the application
# awaits, or sent again and again at one instant (three at once, and
# `timeout`'s, which reaches the whole group at once, each run repeated),
# ends scripts/run within two seconds with the signal's status (128 + its
# number), and no program of the run, no temporary file and no
# fixture-api.run/ stays. scripts/run killed outright (SIGKILL, nothing of it
# runs again) takes the application and the fixture API with it, the API
# removing its fixture-api.run/ and the run's temporary folder as it goes.
# The fixture API killed outright while the application runs, or as it
# starts (as it appears, while it writes its certificates, the instant it
# serves), ends the run with scripts/run's one line and status 1 (the
# shell's own note of the kill said nowhere), and nothing of the run stays.
#   run_signals.sh <KozunaTraveler> <fixture-api>
set -euo pipefail
# shellcheck source=tests/e2e/scripts_run.sh
source "$(dirname "$0")/scripts_run.sh" "$1" "$2"
fail() { echo "$1"; exit 1; }

# ---- No command or process substitution once scripts/run has set its first
# trap, in it or in what it sources: a signal that lands while bash parses
# one ($(…), <(…), >(…) or backquotes, all parsed as they are expanded) runs
# its trap inside that parse, where both fail, and the run goes on. Read as
# text, comments aside, so a line no run reaches is held too; an arithmetic
# $((…)) is no substitution.
# substitutions FILE FIRST: FILE:LINE and the line, for each substitution
# from line FIRST on.
substitutions() {
  local number=0 line code
  while IFS= read -r line || [[ -n "$line" ]]; do
    ((++number >= $2)) || continue
    [[ "$line" =~ ^[[:space:]]*# ]] && continue
    code="${line%%[[:space:]]#*}"
    code="${code//'$(('/}"
    if [[ "$code" == *'$('* || "$code" == *'<('* || "$code" == *'>('* || "$code" == *'`'* ]]; then
      echo "$1:$number: $line"
    fi
  done <"$1"
}
first_trap="$(grep -n -m 1 '^trap ' "$root/scripts/run" | cut -d: -f1)"
[[ -n "$first_trap" ]] || fail "scripts/run sets no trap"
found="$(substitutions "$root/scripts/run" "$first_trap")"
# What it sources after that is read whole.
sourced=()
mapfile -t sourced < <(tail -n "+$first_trap" "$root/scripts/run" | sed -n 's|^ *source "$root/\([^"]*\)".*|\1|p')
[[ " ${sourced[*]} " == *" scripts/start-fixture-api "* ]] ||
  fail "scripts/run no longer sources scripts/start-fixture-api as this check reads it"
for file in "${sourced[@]}"; do found+="$(substitutions "$root/$file" 1)"; done
[[ -z "$found" ]] || fail "a substitution after scripts/run's first trap:
$found"

now=2026-12-17T13:50:00+09:00
# The data folders are in memory where the machine has such a folder: a
# signal ends the application as `quit` does, after the write it has begun
# (a store's flush to the disk), which a busy disk can hold for seconds; the
# bounds below are the run's, not the disk's.
homes="$work"
if [[ -d /dev/shm && -w /dev/shm ]]; then
  homes="$(mktemp -d -p /dev/shm)"
  trap 'rm -rf "$work" "$homes"' EXIT
fi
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
# programs PID: the run's programs, PID's own children (the application, the
# fixture API), not the script's watchers of their ends (which the group's
# check below finds, should one stay).
programs() { pgrep -P "$1" -x 'fixture-api|KozunaTraveler' | tr '\n' ' '; }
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
# ended PIDS...: true once none of PIDS runs (gone, or ended and not yet
# reaped by whoever adopted it), waited on for at most five seconds.
ended() {
  for _ in $(seq 1 250); do
    local alive=""
    for pid in "$@"; do [[ "$(ps -o stat= -p "$pid")" == [^Z]* ]] && alive=1; done
    [[ -z "$alive" ]] && return 0
    sleep 0.02
  done
  return 1
}
# running GROUP: the processes of GROUP that still run; one ended and not
# yet reaped by whoever adopted it (the fixture API's guard, once the API
# was killed outright) runs no more.
running() {
  local pid
  for pid in $(pgrep -g "$1"); do
    [[ "$(ps -o stat= -p "$pid")" == [^Z]* ]] && printf '%s ' "$pid"
  done
  return 0
}
# named ROW: $row, and the data folder, TMPDIR and printout of its run
# ($home, $temp, $out), named after it.
named() {
  row="$1"
  home="$homes/home $row"
  temp="$work/temp $row"
  out="$work/out $row"
}
declare -A number=([HUP]=1 [INT]=2 [TERM]=15 [KILL]=9)

# signal_case SIGNAL TARGET MOMENT [ROUND]: one run, ended by SIGNAL sent to
# TARGET (script: its process; group: its process group; timeout: the
# `timeout` the run is started under, which sends it to the script and the
# whole group at once) at MOMENT:
#   start:          as soon as the fixture API runs, before the application starts;
#   start-repeated: as start, the signal sent three times at once;
#   command:        while a command runs (wait 30);
#   held:           while the fixture API holds the launch's answers (8 s each);
#   repeated:       as held, the signal sent three times at once.
# ROUND names a run of a case repeated; SPACING spaces the repeated signals
# by that many turns of a busy loop (some 2 µs each).
signal_case() {
  local signal="$1" target="$2" moment="$3" row home temp out
  named "$1 $2 $3${4:+ $4}"
  local delay=0 commands="$work/commands"
  [[ "$moment" == held || "$moment" == repeated ]] && delay=8000
  mkdir -p "$home" "$temp"
  rm -f "$commands"
  mkfifo "$commands"
  local under=()
  [[ "$target" == timeout ]] && under=(timeout 60)
  KOZ_DEVICE_NOW="$now" KOZ_FIXTURE_DELAY_MS="$delay" KOZ_RUN_NO_SETUP=1 KOZ_BUILD_DIR="$build" \
    KOZ_HOME="$home" TMPDIR="$temp" "${under[@]}" "$root/scripts/run" <"$commands" >"$out" 2>&1 &
  local runner=$! script=$!
  exec 3>"$commands"
  if [[ "$target" == timeout ]]; then
    for _ in $(seq 1 1200); do
      script=$(pgrep -P "$runner") && break
      sleep 0.005
    done
  fi
  case "$moment" in
    start | start-repeated)
      for _ in $(seq 1 1200); do
        [[ -n "$(pgrep -P "$script" -f fixture-api)" ]] && break
        kill -0 "$script" 2>/dev/null || break
        sleep 0.005
      done
      ;;
    command)
      awaits "$out" 'KOZMainV2ViewController "홈"' "$script" || { cat "$out"; fail "$row: the run did not start"; }
      echo 'wait 30' >&3
      awaits "$out" '> wait 30' "$script" || { cat "$out"; fail "$row: the command did not begin"; }
      ;;
    held | repeated)
      # The application is running and awaits the launch's answers.
      for _ in $(seq 1 1200); do
        [[ -n "$(application "$script")" ]] && break
        kill -0 "$script" 2>/dev/null || break
        sleep 0.01
      done
      [[ -n "$(application "$script")" ]] || { cat "$out"; fail "$row: the application did not start"; }
      ;;
  esac
  local children
  children=$(programs "$script")
  [[ -n "$children" ]] || { cat "$out"; fail "$row: the run has no programs of its own"; }
  local to="$runner"
  [[ "$target" == group ]] && to="-$runner"
  local times=1
  [[ "$moment" == repeated || "$moment" == start-repeated ]] && times=3
  # A run that never ends is ended after ten seconds, so the bound below fails rather than the test hangs.
  (sleep 10; kill -KILL -- "-$runner" 2>/dev/null) &
  local watchdog=$!
  local began ended status=0
  began=$(date +%s%N)
  local spacing="${5:-0}"
  for _ in $(seq 1 "$times"); do
    kill -s "$signal" -- "$to"
    for ((turn = 0; turn < spacing; turn++)); do :; done
  done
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
  [[ -z "$(running "$runner")" ]] || fail "$row: its group still runs $(running "$runner")"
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

# ---- Signals at one instant, again and again: three SIGTERMs to the group
# some microseconds apart (none to some 100 µs, a round each), and timeout's,
# which reaches the script and every program of the run at once, each run
# ended whole, nothing left in TMPDIR.
for round in $(seq 1 "${ROUNDS:-10}"); do
  spacing=$(((round - 1) * 5))
  if ((round % 2)); then
    signal_case TERM group start-repeated "$round" "$spacing"
    signal_case TERM timeout start "$round"
  else
    signal_case TERM group repeated "$round" "$spacing"
    signal_case TERM timeout held "$round"
  fi
done

# ---- A signal to scripts/run alone in its first milliseconds, before it has
# set up its run (the first the instant it starts, each later one some
# milliseconds later, up to some 25): the run ends within two seconds with
# the signal's status, nothing of it left running or in TMPDIR.
for signal in INT TERM; do
  for round in $(seq 1 "${EARLY_ROUNDS:-6}"); do
    named "$signal early $round"
    mkdir -p "$temp"
    spacing=$(((round - 1) * 2000))
    KOZ_DEVICE_NOW="$now" KOZ_RUN_NO_SETUP=1 KOZ_BUILD_DIR="$build" KOZ_HOME="$home" TMPDIR="$temp" \
      "$root/scripts/run" 'wait 30' quit >"$out" 2>&1 </dev/null &
    runner=$!
    # The moment is counted from the script's own start (the shell reading
    # it): a signal to the process this shell made for it, before that
    # becomes scripts/run, would be this shell's. Seen with builtins alone.
    argv=()
    until [[ "${argv[0]:-}" == bash && "${argv[1]:-}" == */scripts/run ]]; do
      mapfile -d '' -t argv <"/proc/$runner/cmdline" 2>/dev/null || break
    done
    for ((turn = 0; turn < spacing; turn++)); do :; done
    began=${EPOCHREALTIME/./}
    kill -s "$signal" "$runner"
    # A run that never ends is ended after ten seconds, so the bound below fails rather than the test hangs.
    (sleep 10; kill -KILL -- "-$runner" 2>/dev/null) &
    watchdog=$!
    status=0
    wait "$runner" || status=$?
    took=$(((${EPOCHREALTIME/./} - began) / 1000))
    kill "$watchdog" 2>/dev/null || true
    wait "$watchdog" 2>/dev/null || true
    echo "$row: ended in $took ms with status $status"
    ((took < 2000)) || { cat "$out"; fail "$row: the run took $took ms to end"; }
    [[ "$status" == $((128 + number[$signal])) ]] || { cat "$out"; fail "$row: the run exited $status"; }
    ended $(pgrep -g "$runner") || fail "$row: its group still runs $(running "$runner")"
    [[ -z "$(ls -A "$temp")" ]] || { ls -A "$temp"; fail "$row: the run left temporary files"; }
  done
done

# fed_case ROW MOMENT: a run fed from fd 3 ($runner) on a data folder,
# TMPDIR and printout of its own ($home, $temp, $out, named after ROW), once
# it has begun: with MOMENT held, its launch's answers each held 8 s and its
# application started; else its home screen shown.
fed_case() {
  named "$1"
  local delay=0
  [[ "$2" == held ]] && delay=8000
  mkdir -p "$home" "$temp"
  rm -f "$work/commands"
  mkfifo "$work/commands"
  KOZ_DEVICE_NOW="$now" KOZ_FIXTURE_DELAY_MS="$delay" KOZ_RUN_NO_SETUP=1 KOZ_BUILD_DIR="$build" KOZ_HOME="$home" \
    TMPDIR="$temp" "$root/scripts/run" <"$work/commands" >"$out" 2>&1 &
  runner=$!
  exec 3>"$work/commands"
  if [[ "$2" == held ]]; then
    for _ in $(seq 1 1200); do
      [[ -n "$(application "$runner")" ]] && break
      kill -0 "$runner" 2>/dev/null || break
      sleep 0.01
    done
  else
    awaits "$out" 'KOZMainV2ViewController "홈"' "$runner" || { cat "$out"; fail "$row: the run did not start"; }
  fi
}

# ---- The fixture API held with kill -STOP, at rest or holding the
# launch's answers (8 s each), then the run ended: by `quit` (at rest),
# Ctrl-C (SIGINT to the group, as the terminal sends it), SIGTERM to
# scripts/run or to the application alone (at rest; the run ends with the
# application's status), or scripts/run killed outright. The run returns within two
# seconds, the API and its guard end within as long (killed outright, the
# run's end is the API's parent's: its guard wakes it to stop), nothing of
# the run stays in TMPDIR or the folder, and the folder is free: the next
# run on it starts.
for moment in rest held; do
  for end in quit INT TERM application KILL; do
    [[ "$moment" == rest || ("$end" != quit && "$end" != application) ]] || continue
    fed_case "api stopped $moment $end" "$moment"
    children=$(programs "$runner")
    api_pid=$(pgrep -P "$runner" -x fixture-api) || { cat "$out"; fail "$row: the run has no fixture API"; }
    guard_pid=$(pgrep -P "$api_pid" -x fixture-guard) || { cat "$out"; fail "$row: the fixture API has no guard"; }
    [[ "$(wc -w <<<"$children")" == 2 ]] || { cat "$out"; fail "$row: the run has not both its programs"; }
    kill -STOP "$api_pid"
    until [[ "$(ps -o stat= -p "$api_pid")" == T* ]]; do sleep 0.01; done
    # A run that never ends is ended after ten seconds, so the bound below fails rather than the test hangs.
    (sleep 10; kill -KILL -- "-$runner" 2>/dev/null) 3>&- &
    watchdog=$!
    began=${EPOCHREALTIME/./}
    case "$end" in
      quit) echo quit >&3 ;;
      INT) kill -INT -- "-$runner" ;;
      application) kill -TERM "$(application "$runner")" ;;
      *) kill -s "$end" "$runner" ;;
    esac
    status=0
    wait "$runner" 2>/dev/null || status=$?
    ended $children "$guard_pid" || fail "$row: the stopped fixture API or its guard outlived the run"
    took=$(((${EPOCHREALTIME/./} - began) / 1000))
    kill "$watchdog" 2>/dev/null || true
    wait "$watchdog" 2>/dev/null || true
    exec 3>&-
    expected=0
    [[ "$end" == application ]] && expected=$((128 + number[TERM]))
    [[ "$end" == quit || "$end" == application ]] || expected=$((128 + number[$end]))
    echo "$row: ended in $took ms with status $status"
    ((took < 2000)) || { cat "$out"; fail "$row: the run took $took ms to end"; }
    [[ "$status" == "$expected" ]] || { cat "$out"; fail "$row: the run exited $status"; }
    [[ -z "$(running "$runner")" ]] || fail "$row: its group still runs $(running "$runner")"
    [[ -z "$(ls -A "$temp")" ]] || { ls -AR "$temp"; fail "$row: the run left temporary files"; }
    [[ ! -e "$home/fixture-api.run" ]] || fail "$row: the fixture API's run folder stayed"
    KOZ_DEVICE_NOW="$now" KOZ_RUN_NO_SETUP=1 KOZ_BUILD_DIR="$build" KOZ_HOME="$home" TMPDIR="$temp" \
      "$root/scripts/run" quit >"$out" 2>&1 </dev/null || { cat "$out"; fail "$row: the next run did not start"; }
  done
done

# ---- scripts/run killed outright: both programs go with it, whatever they
# were doing, and the fixture API takes the run's temporary folder.
for moment in command held; do
  fed_case "kill $moment" "$moment"
  if [[ "$moment" == command ]]; then
    echo 'wait 30' >&3
    awaits "$out" '> wait 30' "$runner" || { cat "$out"; fail "kill $moment: the command did not begin"; }
  fi
  children=$(programs "$runner")
  [[ "$(wc -w <<<"$children")" == 2 ]] || { cat "$out"; fail "kill $moment: the run has not both its programs"; }
  kill -KILL "$runner"
  wait "$runner" 2>/dev/null || true
  gone $children || { exec 3>&-; fail "kill $moment: a program outlived the script killed outright ($children)"; }
  exec 3>&-
  [[ ! -e "$home/fixture-api.run" ]] || fail "kill $moment: the fixture API's run folder stayed"
  [[ -z "$(ls -A "$temp")" ]] || { ls -A "$temp"; fail "kill $moment: the run left temporary files"; }
  # The folder is free again: the next run on it starts.
  KOZ_DEVICE_NOW="$now" KOZ_RUN_NO_SETUP=1 KOZ_BUILD_DIR="$build" KOZ_HOME="$home" \
    "$root/scripts/run" quit >"$out" 2>&1 </dev/null || { cat "$out"; fail "kill $moment: the next run did not start"; }
done

# ---- The fixture API killed outright while the application runs, at rest
# between commands or holding the launch's answers: the run ends with
# scripts/run's one line and status 1 (no note of the shell's on the kill),
# the application goes with it, and neither TMPDIR nor the folder keeps
# anything of the run (the info naming the API's host and files, its run folder).
api_gone="scripts/run: the fixture API ended while the application ran (killed by SIGKILL); the run ends"
for moment in command held; do
  fed_case "api killed $moment" "$moment"
  children=$(programs "$runner")
  api_pid=$(pgrep -P "$runner" -x fixture-api) || { cat "$out"; fail "api killed $moment: the run has no fixture API"; }
  [[ "$(wc -w <<<"$children")" == 2 ]] || { cat "$out"; fail "api killed $moment: the run has not both its programs"; }
  # A run that never ends is ended, so the status below fails rather than the test hangs.
  (sleep 60; kill -KILL -- "-$runner" 2>/dev/null) &
  watchdog=$!
  kill -KILL "$api_pid"
  status=0
  wait "$runner" || status=$?
  kill "$watchdog" 2>/dev/null || true
  wait "$watchdog" 2>/dev/null || true
  exec 3>&-
  [[ "$status" == 1 ]] || { cat "$out"; fail "api killed $moment: the run exited $status"; }
  [[ "$(grep -cxF -- "$api_gone" "$out")" == 1 ]] || { cat "$out"; fail "api killed $moment: the run did not say so in one line"; }
  if grep -qE 'Killed|line [0-9]+:' "$out"; then cat "$out"; fail "api killed $moment: the shell spoke of the kill"; fi
  gone $children || fail "api killed $moment: a program outlived the run ($children)"
  [[ -z "$(ls -A "$temp")" ]] || { ls -AR "$temp"; fail "api killed $moment: the run left temporary files"; }
  [[ ! -e "$home/fixture-api.run" ]] || fail "api killed $moment: the fixture API's run folder stayed"
  KOZ_DEVICE_NOW="$now" KOZ_RUN_NO_SETUP=1 KOZ_BUILD_DIR="$build" KOZ_HOME="$home" TMPDIR="$temp" \
    "$root/scripts/run" quit >"$out" 2>&1 </dev/null || { cat "$out"; fail "api killed $moment: the next run did not start"; }
done
# Killed as it starts, once it has made its run folder and the info's
# folder (a stand-in for the API that kills itself there): the run stops
# with its one line and status 1, and removes both.
fake="$work/fake build"
mkdir -p "$fake/traveler" "$fake/tools"
ln -s "$build/traveler/KozunaTraveler" "$fake/traveler/KozunaTraveler"
cat >"$fake/tools/fixture-api" <<'EOF'
#!/usr/bin/env bash
# fixture-api --info INFO --parent PID --state FILE, killed outright once it has made its folders.
mkdir -p "${2%/*}" "${6%/*}/fixture-api.run"
: >"${6%/*}/fixture-api.run/.made-by-fixture-api"
kill -KILL $$
EOF
chmod +x "$fake/tools/fixture-api"
named "api killed start"
mkdir -p "$home" "$temp"
status=0
KOZ_DEVICE_NOW="$now" KOZ_RUN_NO_SETUP=1 KOZ_BUILD_DIR="$fake" KOZ_HOME="$home" TMPDIR="$temp" \
  "$root/scripts/run" quit >"$out" 2>&1 </dev/null || status=$?
[[ "$status" == 1 && "$(cat "$out")" == "scripts/run: the fixture API did not start (killed by SIGKILL)" ]] ||
  { cat "$out"; fail "api killed as it starts: the run exited $status without its one line"; }
[[ -z "$(ls -A "$temp")" ]] || { ls -AR "$temp"; fail "api killed as it starts: the run left temporary files"; }
[[ ! -e "$home/fixture-api.run" ]] || fail "api killed as it starts: the fixture API's run folder stayed"

# ---- The fixture API itself killed outright as it starts, at each moment:
# as it appears, while it writes its certificates (its run folder made) and
# once it serves (its info written), the kill sent the instant the moment is
# seen, each a few times. The API is the real one, started through a
# stand-in that notes its process id and becomes it, so the kill can land
# in its first instant. However soon the API ends, the run ends with one
# line and status 1: "did not start" for one that never served, which
# leaves no trace of the data folder it was given (not there before, not
# there after); "ended while the application ran" for one that served.
# No note of the shell's, no program and nothing in TMPDIR stays.
did_not_start="scripts/run: the fixture API did not start (killed by SIGKILL)"
noted="$work/noted build"
mkdir -p "$noted/traveler" "$noted/tools"
ln -s "$build/traveler/KozunaTraveler" "$noted/traveler/KozunaTraveler"
printf '#!/usr/bin/env bash\necho $$ >%q\nexec %q "$@"\n' "$noted/api.pid" "$api" >"$noted/tools/fixture-api"
chmod +x "$noted/tools/fixture-api"
declare -A when=([appears]="as it appears" [certificates]="while it writes its certificates" [serves]="once it serves")
for moment in appears certificates serves; do
  for round in $(seq 1 "${KILL_ROUNDS:-4}"); do
    named "api killed ${when[$moment]}, round $round"
    mkdir -p "$temp"
    rm -f "$work/commands" "$noted/api.pid"
    mkfifo "$work/commands"
    KOZ_DEVICE_NOW="$now" KOZ_RUN_NO_SETUP=1 KOZ_BUILD_DIR="$noted" KOZ_HOME="$home" TMPDIR="$temp" \
      "$root/scripts/run" <"$work/commands" >"$out" 2>&1 &
    runner=$!
    exec 3>"$work/commands"
    # A run that never ends is ended, so the status below fails rather than the test hangs.
    (sleep 20; kill -KILL -- "-$runner" 2>/dev/null) &
    watchdog=$!
    # Seen with the shell's own tests alone, so the kill follows at once.
    api_pid=""
    until [[ -n "$api_pid" ]]; do
      [[ -s "$noted/api.pid" ]] && read -r api_pid <"$noted/api.pid"
      kill -0 "$runner" 2>/dev/null || { cat "$out"; fail "$row: the run ended before its API appeared"; }
    done
    case "$moment" in
      certificates) until [[ -e "$home/fixture-api.run" ]] || ! kill -0 "$api_pid" 2>/dev/null; do :; done ;;
      serves) until compgen -G "$temp/*/api.env" >/dev/null || ! kill -0 "$api_pid" 2>/dev/null; do :; done ;;
    esac
    kill -KILL "$api_pid" 2>/dev/null || fail "$row: the API ended before it was killed"
    status=0
    wait "$runner" || status=$?
    kill "$watchdog" 2>/dev/null || true
    wait "$watchdog" 2>/dev/null || true
    exec 3>&-
    said="$(cat "$out")"
    echo "$row: status $status, $said"
    [[ "$status" == 1 ]] || { cat "$out"; fail "$row: the run exited $status"; }
    if [[ "$moment" == serves ]]; then
      # The application may have shown what it saw of the API's end (the
      # launch's alert) before the run ended it: the run's own word is its
      # one last line, said once, and no note of the shell's is said.
      [[ "$(tail -n 1 "$out")" == "$api_gone" && "$(grep -cxF -- "$api_gone" "$out")" == 1 ]] &&
        ! grep -qE '(Killed|Terminated)' "$out" ||
        { cat "$out"; fail "$row: the run did not say the served API's end in one line"; }
    else
      [[ "$said" == "$did_not_start" || "$said" == "$api_gone" ]] || { cat "$out"; fail "$row: not the run's one line"; }
    fi
    if [[ "$said" == "$did_not_start" && -e "$home" ]]; then
      ls -AR "$home"
      fail "$row: a start that never served left the data folder it made"
    fi
    gone "$api_pid" || fail "$row: the API outlived the run"
    [[ -z "$(running "$runner")" ]] || fail "$row: its group still runs $(running "$runner")"
    [[ -z "$(ls -A "$temp")" ]] || { ls -AR "$temp"; fail "$row: the run left temporary files"; }
    [[ ! -e "$home/fixture-api.run" ]] || fail "$row: the fixture API's run folder stayed"
  done
done
set +m
echo "end-to-end: ok"

#!/usr/bin/env bash
# End to end: a start ended by a signal at any moment leaves nothing it made.
# The fixture API sent SIGTERM, SIGINT or SIGHUP the instant its data folder,
# its lock, its run folder or its info's folder appears, or a series of
# delays into its start (0 to 30 ms, a start taking some 25): one that had not
# served yet ends by the signal and leaves neither a new data folder nor the
# info's folder, and a folder that stood there (a kept world in it) byte for
# byte as it was; one that had served stops as a served run does (status 0,
# its world kept). scripts/run signalled alone or with its group while the
# fixture API starts (the same moments) ends with the signal's status, leaves
# TMPDIR empty, and leaves no data folder unless the API served (its world
# in it). The lock: a start that makes the folder's lock and is stopped while
# two more start on the folder, round after round at moments a little apart,
# never leaves two servers serving one folder.
#   start_signals.sh <KozunaTraveler> <fixture-api>
set -euo pipefail
# shellcheck source=tests/e2e/scripts_run.sh
source "$(dirname "$0")/scripts_run.sh" "$1" "$2"
fail() { echo "$1"; exit 1; }
now=2026-12-17T13:50:00+09:00
export KOZ_DEVICE_NOW="$now"
declare -A number=([HUP]=1 [INT]=2 [TERM]=15)
# Job control gives each run a group of its own, and keeps SIGINT, which a
# shell has its background commands ignore otherwise, a signal they get.
set -m
# A moment of a start: the instant PATH appears (a busy wait on the shell's
# own test, so the signal follows at once), or a delay in milliseconds.
moments=(folder lock run info 0 2 4 6 8 10 12 14 16 18 20 22 24 26 28 30)
# at MOMENT HOME INFO PID: returns at MOMENT of the start of PID on HOME
# (INFO, the info file, a pattern where its folder is not known).
# Counted from the API's own first instant: a signal to the shell forked
# for it, before it became the API, would be the shell's.
at() {
  until [[ /proc/$4/exe -ef "$api" ]] || ! kill -0 "$4" 2>/dev/null; do :; done
  case "$1" in
    folder) until [[ -e "$2" ]] || ! kill -0 "$4" 2>/dev/null; do :; done ;;
    lock) until [[ -e "$2/fixture-api.lock" ]] || ! kill -0 "$4" 2>/dev/null; do :; done ;;
    run) until [[ -e "$2/fixture-api.run" ]] || ! kill -0 "$4" 2>/dev/null; do :; done ;;
    info) until compgen -G "${3%/*}" >/dev/null || ! kill -0 "$4" 2>/dev/null; do :; done ;;
    *) sleep "$(printf '0.%03d' "$1")" ;;
  esac
}
# listing FOLDER: every entry of FOLDER and a sum of every file's bytes.
listing() { (cd "$1" && find . -printf '%p %y %s\n' | sort && find . -type f -exec sha256sum {} + | sort); }

# ---- The fixture API alone: a new folder, and one holding a kept world.
kept="$work/kept"
info="$work/kept info/api.env"
"$api" --info "$info" --state "$kept/fixture-world.json" >/dev/null &
pid=$!
until [[ -s "$info" ]]; do kill -0 "$pid" || fail "the kept world's first start did not serve"; sleep 0.01; done
kill "$pid"
wait "$pid" || fail "the kept world's first start did not stop"
before="$(listing "$kept")"
for signal in TERM INT HUP; do
  for moment in "${moments[@]}"; do
    for folder in new kept; do
      row="api $signal at $moment, $folder folder"
      home="$work/home $row"
      [[ "$folder" == new ]] || home="$kept"
      info="$work/info $row/api.env"
      status=0
      "$api" --info "$info" --state "$home/fixture-world.json" >/dev/null 2>"$work/err" &
      pid=$!
      at "$moment" "$home" "$info" "$pid"
      kill -s "$signal" "$pid" 2>/dev/null || true
      wait "$pid" || status=$?
      [[ ! -e "${info%/*}" ]] || { ls -AR "${info%/*}"; fail "$row: the info's folder stayed"; }
      if ((status == 0)); then
        [[ -f "$home/fixture-world.json" ]] || fail "$row: a start that served kept no world"
        [[ "$folder" == kept ]] || rm -rf "$home"
        before="$(listing "$kept")"
        continue
      fi
      [[ "$status" == $((128 + number[$signal])) ]] || { cat "$work/err"; fail "$row: the start exited $status"; }
      [[ ! -s "$work/err" ]] || { cat "$work/err"; fail "$row: the start said something"; }
      if [[ "$folder" == new ]]; then
        [[ ! -e "$home" ]] || { ls -AR "$home"; fail "$row: the start left the folder it made"; }
      else
        [[ "$(listing "$kept")" == "$before" ]] || { diff <(echo "$before") <(listing "$kept") || true; fail "$row: the kept folder changed"; }
      fi
    done
  done
done
echo "the fixture API's start: ok"

# ---- scripts/run's start, the script alone or its group signalled while
# the fixture API starts.
for signal in TERM INT HUP; do
  for target in script group; do
    for moment in "${moments[@]}"; do
      row="run $signal $target at $moment"
      home="$work/home $row"
      temp="$work/temp $row"
      mkdir -p "$temp"
      KOZ_RUN_NO_SETUP=1 KOZ_BUILD_DIR="$build" KOZ_HOME="$home" TMPDIR="$temp" "$root/scripts/run" quit \
        >"$work/out" 2>&1 </dev/null &
      runner=$!
      # The moments are the API's: counted from its appearing.
      until api_pid=$(pgrep -P "$runner" -x fixture-api); do kill -0 "$runner" 2>/dev/null || break; done
      [[ -n "$api_pid" ]] || { cat "$work/out"; fail "$row: the run started no fixture API"; }
      at "$moment" "$home" "$temp/*/api.env" "$api_pid"
      to="$runner"
      [[ "$target" == group ]] && to="-$runner"
      kill -s "$signal" -- "$to" 2>/dev/null || true
      status=0
      wait "$runner" || status=$?
      [[ "$status" == $((128 + number[$signal])) || "$status" == 0 ]] || { cat "$work/out"; fail "$row: the run exited $status"; }
      [[ -z "$(ls -A "$temp")" ]] || { ls -AR "$temp"; fail "$row: the run left temporary files"; }
      if [[ -e "$home" && ! -f "$home/fixture-world.json" ]]; then
        ls -AR "$home"
        fail "$row: a start that never served left the data folder it made"
      fi
      [[ ! -e "$home/fixture-api.run" ]] || fail "$row: the fixture API's run folder stayed"
      rm -rf "$home" "$temp"
    done
  done
done
echo "scripts/run's start: ok"

# ---- Two starters on a folder whose lock a third made and lets go as it
# stops: at most one of them serves, whatever the moments.
for round in $(seq 0 "${LOCK_ROUNDS:-19}"); do
  home="$work/lock round $round"
  "$api" --info "$work/lock $round a/api.env" --state "$home/fixture-world.json" >/dev/null 2>&1 &
  first=$!
  at lock "$home" "" "$first"
  ((round % 4 == 0)) || sleep "$(printf '0.%03d' "$((round % 4))")"
  pids=()
  for starter in b c; do
    "$api" --info "$work/lock $round $starter/api.env" --state "$home/fixture-world.json" >/dev/null 2>&1 &
    pids+=("$!")
  done
  kill -TERM "$first" 2>/dev/null || true
  wait "$first" || true
  # Each of the two either serves (its info written) or ends.
  serving=0
  for i in 0 1; do
    starter=$([[ $i == 0 ]] && echo b || echo c)
    until [[ -s "$work/lock $round $starter/api.env" ]] || ! kill -0 "${pids[$i]}" 2>/dev/null; do sleep 0.005; done
    [[ -s "$work/lock $round $starter/api.env" ]] && kill -0 "${pids[$i]}" 2>/dev/null && serving=$((serving + 1))
  done
  kill "${pids[@]}" 2>/dev/null || true
  wait "${pids[@]}" 2>/dev/null || true
  ((serving <= 1)) || fail "lock round $round: $serving servers served one folder"
  # The shell's notes of the programs it ended (job control's) go nowhere.
done 2>/dev/null
set +m
echo "end-to-end: ok"

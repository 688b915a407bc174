# Sourced, after mount_namespace.sh and scripts_run.sh, by the scripts that
# drive a scripts/run fed command by command on a small disk of their own:
# mounts an 8 MB tmpfs named $1 at $disk, which goes, with $work and any run
# still going ($runner), when the script ends; and gives the steps they share.
disk="$work/disk"
mkdir "$disk"
mount -t tmpfs -o size=8m,mode=0700 "$1" "$disk"
runner=""
# A run cut short by a failure ends before its disk goes: its group where
# job control gave it one, else the run alone.
trap '[[ -z "$runner" ]] || { kill -KILL -- "-$runner" 2>/dev/null || kill -KILL "$runner" 2>/dev/null; wait "$runner" 2>/dev/null || true; }; umount "$disk" 2>/dev/null || umount -l "$disk"; rm -rf "$work"' EXIT
fail() { echo "$1"; exit 1; }

# The disk filled to its last page, and emptied of its filler again.
fill() { dd if=/dev/zero of="$disk/filler" bs="$(getconf PAGESIZE)" 2>/dev/null || true; }
free() { rm -f "$disk/filler"; }

# fed_start NAME SETTING...: a scripts/run on the pinned clock reading
# commands from the fd 3, with the settings given (KOZ_HOME among them), what
# it prints in $work/NAME.out ($out).
fed_start() {
  out="$work/$1.out"
  rm -f "$work/commands"
  mkfifo "$work/commands"
  env KOZ_RUN_NO_SETUP=1 KOZ_BUILD_DIR="$build" "${@:2}" "$root/scripts/run" <"$work/commands" >"$out" 2>&1 &
  runner=$!
  exec 3>"$work/commands"
  screens=0
}
# awaits LINE: until the run has printed LINE (or ended); false when it never came.
awaits() {
  for _ in $(seq 1 1200); do
    grep -qxF -- "$1" "$out" && return 0
    kill -0 "$runner" 2>/dev/null || break
    sleep 0.025
  done
  grep -qxF -- "$1" "$out"
}
# send COMMAND...: the commands, then a screen; waits until the run has
# printed that screen. A run settles every command before it reads the next,
# so the screen says the commands before it are done; the screen is whole
# once the run has read the command after it (its echo is written only then),
# so a `wait 0` follows it and its echo is what is waited for.
send() {
  printf '%s\n' "$@" screen 'wait 0' >&3
  screens=$((screens + 1))
  for _ in $(seq 1 1200); do
    [[ "$(grep -cxF -- '> wait 0' "$out")" -ge "$screens" ]] && return 0
    kill -0 "$runner" 2>/dev/null || break
    sleep 0.05
  done
  cat "$out"
  fail "${row:+$row: }the run did not settle: $*"
}
# shown TOAST: the toast, queued behind those shown before it, has shown by
# the time those have gone (a second at a time, on the run's own clock).
shown() {
  for _ in $(seq 1 20); do
    grep -qxF -- "$1" "$out" && return 0
    send 'wait 1'
  done
  cat "$out"
  fail "${row:+$row: }the run did not show $1"
}

# Sourced, after mount_namespace.sh and scripts_run.sh, by the scripts that
# drive a scripts/run fed command by command on a small disk of their own:
# mounts an 8 MB tmpfs named $1 at $disk, which goes, with $work and any run
# still going ($runner), when the script ends; and gives the steps they share.
disk="$work/disk"
mkdir "$disk"
mount -t tmpfs -o size=8m,mode=0700 "$1" "$disk"
runner=""
script=""
# A run cut short by a failure ends before its disk goes: its group where
# job control gave it one, else the run alone.
trap '[[ -z "$runner" ]] || { kill -KILL -- "-$runner" 2>/dev/null || kill -KILL "$runner" 2>/dev/null; wait "$runner" 2>/dev/null || true; }; [[ -z "$script" || "$script" == "$runner" ]] || kill -KILL -- "-$script" 2>/dev/null || true; umount "$disk" 2>/dev/null || umount -l "$disk"; rm -rf "$work"' EXIT
fail() { echo "$1"; exit 1; }

# The disk filled to its last page, and emptied of its filler again.
fill() { dd if=/dev/zero of="$disk/filler" bs="$(getconf PAGESIZE)" 2>/dev/null || true; }
free() { rm -f "$disk/filler"; }

# fed_start NAME SETTING...: a scripts/run on the pinned clock reading
# commands from the fd 3, with the settings given (KOZ_HOME among them), what
# it prints in $work/NAME.out ($out). $runner is the process started, the
# run's $script too, unless FED_UNDER (a command, such as `timeout 600`)
# starts the run: $script is then the run under it.
fed_start() {
  out="$work/$1.out"
  rm -f "$work/commands"
  mkfifo "$work/commands"
  local under=()
  [[ -z "${FED_UNDER:-}" ]] || read -r -a under <<<"$FED_UNDER"
  env KOZ_RUN_NO_SETUP=1 KOZ_BUILD_DIR="$build" "${@:2}" "${under[@]}" "$root/scripts/run" <"$work/commands" >"$out" 2>&1 &
  runner=$!
  script=$runner
  # Opened first: the run starts once its input is open.
  exec 3>"$work/commands"
  if ((${#under[@]})); then
    script=""
    for _ in $(seq 1 1200); do
      script="$(pgrep -P "$runner")" && break
      sleep 0.005
    done
  fi
  screens=0
}
# The terminal of fed_terminal_start: a pseudo-terminal with an interactive
# shell on it, the line of its first argument typed into it; what comes on
# its standard input is typed after (a Ctrl-C as the byte 3), and the end of
# its standard input closes the terminal as a closed window does (its shell
# hung up, which hangs up its jobs, and the kernel their group as the shell
# exits).
terminal_program='
import os, pty, select, sys
pid, master = pty.fork()
if pid == 0:
    os.environ.update(PS1="", HISTFILE="/dev/null")
    os.execvp("bash", ["bash", "--norc", "--noprofile", "--noediting", "-i"])
os.write(master, sys.argv[1].encode() + b"\n")
while True:
    ready, _, _ = select.select([0, master], [], [])
    if 0 in ready:
        typed = os.read(0, 4096)
        if not typed:
            os.close(master)
            break
        os.write(master, typed)
    if master in ready:
        try:
            if not os.read(master, 4096):
                break
        except OSError:
            break
os.waitpid(pid, 0)
'
# fed_terminal_start NAME SETTING...: as fed_start, but the run is a job of
# an interactive shell on a pseudo-terminal (its foreground, as a run typed
# into a terminal window is), its input the commands of fd 3 and its output
# $out all the same; fd 4 is the terminal (fed_terminal_start's program),
# $runner the program holding it, $script the run, whose status its shell
# writes to $out.status once the run ends (unless the shell is gone by then).
fed_terminal_start() {
  out="$work/$1.out"
  rm -f "$work/commands" "$work/terminal" "$out.status"
  mkfifo "$work/commands" "$work/terminal"
  local line setting
  line="env KOZ_RUN_NO_SETUP=1 KOZ_BUILD_DIR=$(printf %q "$build")"
  for setting in "${@:2}"; do line+=" $(printf %q "$setting")"; done
  line+=" $(printf %q "$root/scripts/run") <$(printf %q "$work/commands") >$(printf %q "$out") 2>&1"
  line+="; echo \$? >$(printf %q "$out.status")"
  python3 -c "$terminal_program" "$line" <"$work/terminal" >/dev/null 2>"${FED_TERMINAL_LOG:-/dev/null}" &
  runner=$!
  exec 4>"$work/terminal"
  exec 3>"$work/commands"
  local shell=""
  script=""
  for _ in $(seq 1 200); do
    shell="$(pgrep -P "$runner")" && script="$(pgrep -P "$shell" -f scripts/run)" && break
    sleep 0.05
  done
  [[ -n "$script" ]] || fail "${row:+$row: }the run did not start in its terminal"
  screens=0
}
# awaits LINE: until the run has printed LINE (or ended); false when it never came.
awaits() {
  for _ in $(seq 1 1200); do
    grep -qxF -- "$1" "$out" && return 0
    kill -0 "$script" 2>/dev/null || break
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
    kill -0 "$script" 2>/dev/null || break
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

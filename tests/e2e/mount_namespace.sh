# shellcheck shell=bash
# A mount namespace of its own for a test that mounts a small disk: root's,
# else an unprivileged user's mapped to root in a user namespace. Sourced
# first thing with the test's two arguments; the test runs again inside the
# namespace, told so by a third argument, or says why it is skipped.
#   source "$(dirname "$0")/mount_namespace.sh" "$@"
if [[ "${3:-}" != --in-namespace ]]; then
  probe() {
    local folder status=0
    folder="$(mktemp -d)"
    unshare "$1" sh -c 'mount -t tmpfs -o size=64k koz-probe "$1"' _ "$folder" 2>/dev/null || status=$?
    rmdir "$folder"
    return "$status"
  }
  for flags in -m -rm; do
    probe "$flags" && exec unshare "$flags" "$0" "$1" "$2" --in-namespace
  done
  echo "skipped: a full disk needs a mount namespace of its own (unshare -m as root, unshare -rm as a user), and neither can mount a tmpfs here"
  exit 0
fi

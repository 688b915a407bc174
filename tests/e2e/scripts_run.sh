# Sourced by the end-to-end scripts that drive scripts/run, with the
# application ($1) and the fixture API ($2) as their arguments: sets $build
# (the build folder holding both; scripts/run starts its own API from there),
# $root (the checkout) and $work (a folder removed on exit).
app="$1"
api="$2"
build="$(cd "$(dirname "$app")/.." && pwd)"
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)"
[[ -x "$build/tools/fixture-api" && "$build/tools/fixture-api" -ef "$api" ]] ||
  { echo "the fixture API is not beside the application in $build"; exit 1; }
# shellcheck source=tests/e2e/phone_clock.sh
source "$(dirname "${BASH_SOURCE[0]}")/phone_clock.sh"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
# cached_width HOME TEXT: the width of the PNG the application's image cache in
# the data folder HOME holds for an address holding TEXT (each entry is its key,
# the address without its port, on one line, then the body), the first by name of
# the entries; none when it holds none.
cached_width() {
  python3 - "$1/ImageCache" "$2" <<'PY'
import os, struct, sys
folder, text = sys.argv[1], sys.argv[2]
for name in sorted(os.listdir(folder)) if os.path.isdir(folder) else []:
    key, _, body = open(os.path.join(folder, name), "rb").read().partition(b"\n")
    if text.encode() in key and body.startswith(b"\x89PNG\r\n\x1a\n") and len(body) >= 24:
        print(struct.unpack(">I", body[16:20])[0])
        break
PY
}

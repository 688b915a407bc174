#!/usr/bin/env bash
# End to end: every run README.md and docs/WALKTHROUGH.md print runs as
# written and prints what they show.
#
# A fenced block is a run when one of its lines starts with "$ " or "> ";
# other blocks (the lists of commands to type, the layout tree) are left
# alone. A run's first line is "$ [VAR=value ...] scripts/run [command ...]";
# it is run as written from the checkout, in a data folder of its own unless
# it names one (KOZ_HOME=...), its "> " lines given as standard input (used
# only where the line names no commands). The rest of the block is what the
# run prints, but for:
#   - a line "..." (indented or not), which stands for any number of printed
#     lines, none included;
#   - "…" inside a line, which stands for any text on that line;
#   - "Type help for the commands.", which only an interactive prompt prints;
#   - what a development build alone prints (the home screen's developer
#     buttons, the profile tab's version label), left out of the run's output.
# Every other line must be printed as it stands, in order, and nothing else.
# With KOZ_FIXTURE_DELAY_MS set, the fixture API holds every answer that many
# milliseconds: the runs must still print exactly what the blocks show.
#   readme_walk.sh <KozunaTraveler> <fixture-api>
set -euo pipefail
# shellcheck source=tests/e2e/scripts_run.sh
source "$(dirname "$0")/scripts_run.sh" "$1" "$2"

# What the caller's environment would otherwise change in a run: a run
# depends only on what its own line sets.
unset KOZ_RUN_SIGNED_IN KOZ_RUN_ONBOARDING KOZ_DEVICE_NOW KOZ_DEVICE_LOCALE KOZ_DEVICE_TIME_ZONE \
  KOZ_LOG_FILE KOZ_API_HOST KOZ_DUMMY_API_TOKEN KOZ_RESOURCES
mkdir -p "$work/tmp"

# Splits a Markdown file into its runs: $work/<name>.<n>.run for each, its
# first line the block's line number in the file.
split_runs() {
  LC_ALL=C awk -v out="$work/$2" '
    function flush() { if (isRun) { n++; f = out "." sprintf("%02d", n) ".run"; print start > f; for (k = 1; k <= count; k++) print lines[k] > f; close(f) } }
    /^```/ { if (inside) { flush(); inside = 0 } else { inside = 1; start = NR + 1; count = 0; isRun = 0 } next }
    inside { lines[++count] = $0; if ($0 ~ /^(\$|>) /) isRun = 1 }
  ' "$1"
}

# Compares a run's output ($2) with its block ($1) by the rules above; on a
# difference prints the first block line the output cannot reach.
matches() {
  LC_ALL=C awk '
    function elided(p) { sub(/^ +/, "", p); return p == "..." }
    function same(p, t,   n, parts, k, at, rest, last) {
      if (index(p, "…") == 0) return p == t
      n = split(p, parts, "…")
      if (substr(t, 1, length(parts[1])) != parts[1]) return 0
      rest = substr(t, length(parts[1]) + 1)
      for (k = 2; k < n; k++) {
        if (parts[k] == "") continue
        at = index(rest, parts[k]); if (!at) return 0
        rest = substr(rest, at + length(parts[k]))
      }
      last = parts[n]
      return length(rest) >= length(last) && substr(rest, length(rest) - length(last) + 1) == last
    }
    FNR == NR { p[++m] = $0; next }
    { t[++n] = $0 }
    END {
      # Wildcard matching over lines: "..." takes as few lines as it can,
      # and takes one more whenever what follows it fails.
      i = 1; j = 1; star = 0; reach = 1; seen = 1
      while (i <= n) {
        if (j <= m && elided(p[j])) { star = j; mark = i; j++ }
        else if (j <= m && same(p[j], t[i])) { i++; j++ }
        else if (star) { j = star + 1; i = ++mark }
        else break
        if (j > reach) { reach = j; seen = i }
      }
      while (j <= m && elided(p[j])) j++
      if (i > n && j > m) exit 0
      if (reach > m) print "  the run prints more than the block shows, from: " t[seen]
      else print "  block line " reach ": " p[reach] "\n  printed there: " (seen <= n ? t[seen] : "(nothing more)")
      exit 1
    }
  ' "$1" "$2"
}

# The comparison itself, on rows whose verdict is known: a rule that let a
# changed line through would let every block drift unseen.
#   rule <name> <block> <printed> <0: matches, 1: differs>   (lines joined by \n)
rule() {
  printf '%b\n' "$2" >"$work/rule.block"
  printf '%b\n' "$3" >"$work/rule.out"
  local got=0
  matches "$work/rule.block" "$work/rule.out" >/dev/null || got=1
  [[ "$got" == "$4" ]] || { echo "the comparison gets its case $1 wrong"; exit 1; }
}
rule SameLines 'a\nb' 'a\nb' 0
rule AChangedLine 'a\nb' 'a\nc' 1
rule AMissingLine 'a\nb' 'a' 1
rule AnExtraLine 'a' 'a\nb' 1
rule AnElisionTakesNoLine 'a\n...\nb' 'a\nb' 0
rule AnElisionTakesManyLines 'a\n  ...\nb' 'a\nx\ny\nb' 0
rule AnElisionStillWantsWhatFollows 'a\n...\nb' 'a\nx' 1
rule AnElisionTriesLaterLines '...\nb\nc' 'b\nx\nb\nc' 0
rule AnEllipsisTakesText 'row "a · …"' 'row "a · b c"' 0
rule AnEllipsisKeepsTheLinesEnd 'row "a · …"' 'row "a · b c' 1
rule AnEllipsisStaysInItsLine 'a…\nc' 'ab\nb\nc' 1
rule DotsInsideALineAreText 'a ... b' 'a x b' 1

# The runs are independent (each has a data folder and a fixture API of its
# own) and spend most of their time waiting on answers, so a few go at once;
# their outputs are compared afterwards, in the documents' order.
jobs="${KOZ_WALK_JOBS:-3}"
status=0
runs=0
blocks=()
for file in README.md docs/WALKTHROUGH.md; do
  name="$(basename "$file" .md)"
  split_runs "$root/$file" "$name"
  for block in "$work/$name".*.run; do
    [[ -e "$block" ]] || continue
    runs=$((runs + 1))
    at="$(head -1 "$block")"
    line="$(sed -n 2p "$block")"
    if [[ ! "$line" =~ ^\$\ (.*\ )?scripts/run(\ |$) ]]; then
      echo "$file:$at: a run that does not start with its \$ ... scripts/run line: $line"
      status=1
      continue
    fi
    sed -n '3,$s/^> //p' "$block" >"$block.commands"
    sed '1,2d; /^Type help for the commands\.$/d' "$block" >"$block.expected"
    while [[ "$(jobs -rp | wc -l)" -ge "$jobs" ]]; do wait -n || true; done
    (
      cd "$root"
      export KOZ_RUN_NO_SETUP=1 KOZ_BUILD_DIR="$build" KOZ_HOME="$block.home" TMPDIR="$work/tmp"
      eval "${line#\$ }"
    ) <"$block.commands" 2>&1 | grep -vF -e '#home.developer.' -e '#profile.version' >"$block.out" &
    blocks+=("$file|$at|$block")
  done
done
wait
for entry in "${blocks[@]}"; do
  IFS='|' read -r file at block <<<"$entry"
  line="$(sed -n 2p "$block")"
  if ! matches "$block.expected" "$block.out" >"$block.why"; then
    echo "$file:$at: the run does not print what the block shows: $line"
    cat "$block.why"
    diff -u "$block.expected" "$block.out" | sed 's/^/    /' || true
    status=1
  fi
done
[[ "$runs" -gt 0 ]] || { echo "no run found in README.md or docs/WALKTHROUGH.md"; exit 1; }
late="${KOZ_FIXTURE_DELAY_MS:+, every answer ${KOZ_FIXTURE_DELAY_MS} ms late}"
[[ "$status" == 0 ]] && echo "end-to-end: ok ($runs runs$late)"
exit "$status"

#!/usr/bin/env bash
# The figures the docs keep that the build knows agree with the build: the
# benchmarks' files and programs, the filters `scripts/bench` is given and
# the cases a program reports; the libraries' and the tests' unity batch
# sizes, the line cap, the folder limit and the test programs' shuffle
# seed, wherever a doc states them; and
# no doc keeps a count of the tests or the programs, which the next test
# makes stale. A figure that names a limit states it once here with where
# the build keeps it; one that no doc states any more is a row to drop.
# Reads the README, docs/ and every folder's README; writes nothing.
set -euo pipefail
# shellcheck source=tests/scripts/check_case_support.sh
source "$(dirname "$0")/check_case_support.sh"

python3 - "$root" <<'PY' || fail "the docs' figures disagree with the build"
import os
import re
import sys

root = sys.argv[1]
failures = []


def read(path):
    with open(os.path.join(root, path), encoding="utf-8") as f:
        return f.read()


def documents():
    """README.md, docs/*.md and the README of every folder the tree keeps."""
    found = ["README.md"] + sorted("docs/" + name for name in os.listdir(os.path.join(root, "docs"))
                                   if name.endswith(".md"))
    for top in ("benchmarks", "KOZNetworkManager", "platform", "scripts", "tests", "tools", "traveler"):
        for folder, dirs, names in os.walk(os.path.join(root, top)):
            dirs[:] = sorted(d for d in dirs if not d.startswith(".") and d != "corpus")
            if "README.md" in names:
                found.append(os.path.relpath(os.path.join(folder, "README.md"), root))
    return {path: read(path) for path in found}


def line_of(text, position):
    return text.count("\n", 0, position) + 1


docs = documents()

# The benchmarks: every program is a file of benchmarks/, built as
# bench_<file> (benchmarks/CMakeLists.txt globs them).
programs = {name[:-4] for name in os.listdir(os.path.join(root, "benchmarks")) if name.endswith(".cpp")}
sources = "".join(read("benchmarks/" + name + ".cpp") for name in sorted(programs))
rows = {}
for number, line in enumerate(read("benchmarks/README.md").splitlines(), 1):
    row = re.match(r"\|\s*`(\w+)\.cpp`\s*\|\s*`(\w+)`\s*\|", line)
    if row:
        rows[row.group(1)] = row.group(2)
        if row.group(1) not in programs:
            failures.append(f"benchmarks/README.md:{number}: {row.group(1)}.cpp is no file of benchmarks/")
        elif row.group(2) != "bench_" + row.group(1):
            failures.append(f"benchmarks/README.md:{number}: {row.group(1)}.cpp is built as bench_{row.group(1)}, "
                            f"not {row.group(2)}")
for name in sorted(programs - set(rows)):
    failures.append(f"benchmarks/README.md: no row for {name}.cpp")
for path, text in docs.items():
    for match in re.finditer(r"\bbench_([A-Za-z]\w*)", text):
        if match.group(1) not in programs:
            failures.append(f"{path}:{line_of(text, match.start())}: names bench_{match.group(1)}, which no file "
                            "of benchmarks/ builds")
    for match in re.finditer(r"\bbenchmarks/(\w+)\.cpp\b", text):
        if match.group(1) not in programs:
            failures.append(f"{path}:{line_of(text, match.start())}: names benchmarks/{match.group(1)}.cpp, "
                            "which does not exist")
    # scripts/bench runs bench_<name>, the name with or without "Benchmark".
    for match in re.finditer(r"\bscripts/bench((?:[ \t]+[A-Z]\w*)+)", text):
        for name in match.group(1).split():
            if name.removesuffix("Benchmark") + "Benchmark" not in programs:
                failures.append(f"{path}:{line_of(text, match.start())}: scripts/bench {name} runs no program")
    for match in re.finditer(r"\bBM_\w+", text):
        if not re.search(r"\b" + match.group(0) + r"\b", sources):
            failures.append(f"{path}:{line_of(text, match.start())}: names {match.group(0)}, which no benchmark "
                            "reports")
performance = docs["docs/PERFORMANCE.md"]
for name in sorted(programs):
    short = name.removesuffix("Benchmark")
    if not re.search(rf"\bbench_{name}\b|\b{name}\.cpp\b|\bscripts/bench(?:[ \t]+[A-Z]\w*)*[ \t]+(?:{short}|{name})\b",
                     performance):
        failures.append(f"docs/PERFORMANCE.md: no section names bench_{name}")

# The limits, sizes and defaults the build keeps, each where a doc states it.
WORDS = {"sixteen": 16, "twenty": 20, "thirty-two": 32, "forty": 40, "sixty-four": 64, "eight hundred": 800}


def number(text):
    text = text.lower().replace(",", "")
    return int(text) if text.isdigit() else WORDS.get(text)


def kept(path, pattern):
    found = re.search(pattern, read(path), re.M)
    if not found:
        failures.append(f"{path}: /{pattern}/ finds nothing; the figure moved")
        return None
    return int(found.group(1))


NUMBER = r"(\d+(?:,\d{3})*|[A-Za-z]+(?:[- ][a-z]+)?)"


def phrase(*parts):
    """A pattern of words and NUMBER, each blank any run of blanks or a line's end, as the docs wrap."""
    return r"\s+".join(NUMBER if part is NUMBER else r"\s+".join(part.split()) for part in parts)


FIGURES = [
    ("the line cap", kept("scripts/check-line-cap", r"^cap=(\d+)$"), [phrase(r"\blonger than", NUMBER, r"lines\b")]),
    ("the folder limit", kept("scripts/check-folders", r"^limit=(\d+)$"),
     [phrase(r"\b(?:at most|more than)", NUMBER, r"sources and headers\b"),
      r"\b" + phrase(NUMBER, r"is about twenty classes\b")]),
    ("the libraries' unity batch", kept("CMakeLists.txt", r"^set\(CMAKE_UNITY_BUILD_BATCH_SIZE (\d+)\)"),
     [phrase(r"\bup to", NUMBER, r"(?:`\.cpp` files|sources)\b")]),
    ("the tests' unity batch", kept("tests/CMakeLists.txt", r"^set\(KOZ_TEST_UNITY_BATCH_SIZE (\d+) "),
     [phrase(r"`KOZ_TEST_UNITY_BATCH_SIZE` sources a batch,", NUMBER, r"by default"),
      phrase(r"\bcompile in batches of", NUMBER, r"\(`KOZ_TEST_UNITY_BATCH_SIZE`")]),
    ("the test programs' shuffle seed", kept("scripts/test-program", r'^seed="\$\{KOZ_SHUFFLE_SEED:-(\d+)\}"'),
     [phrase(r"\bshuffled with seed", NUMBER), phrase(r"`KOZ_SHUFFLE_SEED`, default", NUMBER),
      phrase(r"the order a test program's cases run in \(default", NUMBER)]),
]
for what, truth, patterns in FIGURES:
    if truth is None:
        continue
    stated = 0
    for path, text in docs.items():
        for pattern in patterns:
            for match in re.finditer(pattern, text):
                stated += 1
                if number(match.group(1)) != truth:
                    failures.append(f"{path}:{line_of(text, match.start())}: says {match.group(1)} for {what}, "
                                    f"which the build keeps at {truth}")
    if not stated:
        failures.append(f"no doc states {what} any more; drop its row from tests/scripts/docs_figures_test.sh")

# A count of the tests or the programs goes stale with the next one: the
# docs name what runs, never how many.
TENS = r"(?:twenty|thirty|forty|fifty|sixty|seventy|eighty|ninety)(?:-[a-z]+)?"
COUNT = re.compile(r"\b(?:\d+(?:,\d{3})*|two|three|four|five|six|seven|eight|nine|ten|eleven|twelve|" + TENS +
                   r"|hundreds?|dozens?)(?:\s+of\s+\d+(?:,\d{3})*)?\s+(?:CTest\s+|GoogleTest\s+|unit\s+)?"
                   r"(?:tests|test programs|test cases|programs? of tests)\b", re.I)
for path, text in docs.items():
    for match in COUNT.finditer(text):
        failures.append(f"{path}:{line_of(text, match.start())}: keeps a count ({' '.join(match.group(0).split())}), "
                        "which the next test makes stale; say what runs instead")

for failure in failures:
    print(failure)
sys.exit(1 if failures else 0)
PY

finish "docs' figures"

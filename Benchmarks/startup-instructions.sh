#!/usr/bin/env bash
# Start-up cost against catalogue size, in instructions (callgrind): the player program starts
# the demo with its catalogue grown by N recipes of the demo's shape, and quits; then the same
# with the recipe book opened. The growth between two sizes, per recipe, is the figure to watch.
#   Benchmarks/startup-instructions.sh [BUILD_DIR] [SMALL] [LARGE]
set -euo pipefail
build=${1:-build/default}
small=${2:-1000}
large=${3:-11000}
program=$build/Engine/Launch/brewhollow
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

catalogue() {  # $1: recipes to add; writes the demo's catalogue with them to stdout
  python3 - "$1" <<'PY'
import json, sys
data = json.load(open("Demo/TestingJSON4"))
names = [i["Name"] for i in data["Ingredients"]]
for n in range(int(sys.argv[1])):
    data["Recipes"].append({"Name": f"Brew of the Seventh Moon No. {n}",
        "Description": "A murky draught that smells of rain on old stone, stirred widdershins.",
        "Flavor": "Sweet, then sour.", "Unlocked": n % 3 == 0, "Difficulty": n % 5 + 1,
        "Color": [255, n % 256, 127.5, 200],
        "Ingredients": [names[n % len(names)], names[(n * 7) % len(names)], names[(n * 11) % len(names)]]})
json.dump(data, sys.stdout, indent=1)
PY
}

instructions() {  # $1: project, $2: command file
  valgrind --tool=callgrind --callgrind-out-file="$work/out" "$program" --project "$1" --exec "$2" >/dev/null 2>&1
  callgrind_annotate "$work/out" | awk '/PROGRAM TOTALS/ { gsub(",", "", $1); print $1 }'
}

printf 'quit\n' >"$work/quit.commands"
printf 'press M\nquit\n' >"$work/book.commands"
declare -A total
for size in "$small" "$large"; do
  cp -r Demo "$work/demo-$size"
  catalogue "$size" >"$work/demo-$size/TestingJSON4"
  for run in quit book; do
    total[$run-$size]=$(instructions "$work/demo-$size" "$work/$run.commands")
    printf '%-5s +%6d recipes: %14d instructions\n' "$run" "$size" "${total[$run-$size]}"
  done
done
for run in quit book; do
  growth=$(( total[$run-$large] - total[$run-$small] ))
  printf '%-5s growth per recipe: %d instructions\n' "$run" $(( growth / (large - small) ))
done
